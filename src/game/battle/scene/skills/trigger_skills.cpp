/// The rules of the skills that release by themselves.
#include "game/battle/scene/skills/trigger_skills.h"

#include <cmath>

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/ai/air_states.h"
#include "game/battle/units/heroes/hero_aircraft_behaviour.h"
#include "game/config/records.h"

namespace game {
namespace {

/// Halves go away from zero; anything not positive is 0.
float InHundredths(float value) {
  constexpr double kHundred = 100;
  // 0.125 becomes 12.5, rounds to 13 and returns as 0.13.
  return value > 0 ? static_cast<float>(std::round(value * kHundred) / kHundred) : 0;
}

}  // namespace

void LifePerTriggerSkill::Init() {
  BattleSkill::Init();
  lifePer = TriggerValue();
}

void LifePerTriggerSkill::UpdateFixed() {
  // The threshold itself counts. Once a volley has cleared the readiness, life that is still low
  // sets it again.
  if (!Ready() && Holder->GetFightable()->LifePercent() <= lifePer) SetReady(true);
}

void BattleStartTriggerSkill::Init() {
  BattleSkill::Init();
  time = TriggerValue();
}

bool BattleStartTriggerSkill::CountDown() {
  // The clock stands still while the holder may not release, and stops for good once past the
  // time.
  if (!Holder->CanReleaseSkill || curTime > time) return false;
  curTime += BattleSceneBehaviour::FixedDeltaTime();
  return curTime >= time;
}

void BattleStartTriggerSkill::UpdateFixed() {
  BattleSkill::UpdateFixed();
  // A clock that lands exactly on the time answers true twice: with a time of 1 and steps of 0.5,
  // at 1 and again at 1.5. The flag keeps the release single.
  if (m_HasFired || !CountDown()) return;
  m_HasFired = true;
  SetReady(true);
}

float BattleStartTriggerSkill::GetRemainTime() const { return Ready() ? 0 : InHundredths(time - curTime); }

float BattleStartTriggerSkill::GetRemainTimePer() const {
  // With a time of 8 and 2 gone, 0.75 is left. A time of 0 never reaches the division.
  return Ready() || time <= 0 ? 0 : InHundredths(1 - curTime / time);
}

void TimeTriggerSkill::Init() {
  BattleStartTriggerSkill::Init();
  // Starts full, so the first step on which the holder may release is already due.
  curTime = time;
}

void TimeTriggerSkill::UpdateFixed() {
  BattleSkill::UpdateFixed();
  // Past the time CountDown answers false, so the second test keeps the skill due until
  // SetReleased winds the clock back.
  if (CountDown() || curTime > time) SetReady(true);
}

void TimeTriggerSkill::SetReleased(bool value) {
  BattleSkill::SetReleased(value);
  // Keeps the overshoot, so the period does not drift: 5.02 of 5 goes on from 0.02. Without a
  // positive time the clock stays due.
  if (!value) curTime = time > 0 ? std::fmod(curTime, time) : time;
}

void DistanceTriggerSkill::Init() {
  BattleSkill::Init();
  dis = TriggerValue();
}

void DistanceTriggerSkill::UpdateFixed() {
  BattleSkill::UpdateFixed();
  // A release still under way blocks the next one, however close the target is.
  if (Ready() || Released() || Holder->TargetIsNullOrDie()) return;
  if (Holder->DistanceToTarget() <= dis) SetReady(true);
}

void BombSkill::Init() {
  DistanceTriggerSkill::Init();
  m_HeroAircraftBehaviour = Holder.As<HeroAircraftBehaviour>();
}

void BombSkill::ReleaseAmmos() {
  // Switched before the base call, which clears the readiness and, for a single projectile,
  // already ends the volley. OnReleaseEnd would otherwise run first and the aircraft would be left
  // bombing.
  if (m_HeroAircraftBehaviour && Ready() && SkillData->SkillWeapon()) {
    m_HeroAircraftBehaviour->SwithState(std::make_shared<HeroAirBombState>());
  }
  BattleSkill::ReleaseAmmos();
}

void BombSkill::OnReleaseEnd() {
  BattleSkill::OnReleaseEnd();
  if (m_HeroAircraftBehaviour) m_HeroAircraftBehaviour->SwithState(m_HeroAircraftBehaviour->GetNoTargetState());
}

void OnShootTriggerSkill::Init() {
  BattleSkill::Init();
  // For other holders wep stays empty, which OnDestroy checks before unsubscribing.
  if (!Holder.As<ArmerBehaviour>() || Holder->WeaponBehaviourList.empty()) return;
  wep = Holder->WeaponBehaviourList.front();
  wep->OnFire.Add(this, &OnShootTriggerSkill::OnFire);
}

void OnShootTriggerSkill::OnDestroy() {
  BattleSkill::OnDestroy();
  if (wep) wep->OnFire.Remove(this, &OnShootTriggerSkill::OnFire);
}

}  // namespace game
