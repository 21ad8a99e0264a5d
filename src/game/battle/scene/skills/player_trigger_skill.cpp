/// The cool-down of a player's skill, and the ways in which it is released.
#include "game/battle/scene/skills/player_trigger_skill.h"

#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "game/player/player_buff.h"
#include "game/player/services/mission_manager.h"

namespace game {

// Runs the cool-down of a player's skill and decides when it may be released. Each step advances
// CurCD and renews CanReleaseSkill; the button's message, the automatic release and a hit on the
// base all go through the virtual ReleaseSkill, so an override governs all three. Fire makes the
// skill ready and restarts the clock. The three subscriptions made here are the ones OnDestroy has
// to drop.
void PlayerTriggerSkill::Init() {
  BattleSkill::Init();
  m_AutoTriggerType = static_cast<PlayerSkillAutoTriggerType>(SkillData->AutoTriggerType);
  m_WatchedBase = BattleSceneBehaviour::Instance()->PlayerBaseBehaviour;
  m_WatchedBase->OnHitEvent.Add(this, &PlayerTriggerSkill::OnHitEvent);
  AutoAttackBuffRefresh();
  Messenger::AddListener(EGameEvent::E_PlayerReleaseSkill, this, &PlayerTriggerSkill::ReleaseSkill);
  Messenger::AddListener(EGameEvent::E_AutoAttackBuffRefresh, this, &PlayerTriggerSkill::AutoAttackBuffRefresh);
}

void PlayerTriggerSkill::OnDestroy() {
  BattleSkill::OnDestroy();
  Messenger::RemoveListener(EGameEvent::E_PlayerReleaseSkill, this, &PlayerTriggerSkill::ReleaseSkill);
  Messenger::RemoveListener(EGameEvent::E_AutoAttackBuffRefresh, this, &PlayerTriggerSkill::AutoAttackBuffRefresh);
  if (m_WatchedBase) m_WatchedBase->OnHitEvent.Remove(this, &PlayerTriggerSkill::OnHitEvent);
}

void PlayerTriggerSkill::UpdateFixed() {
  BattleSkill::UpdateFixed();
  // Counts up from 0, so a new skill cools down before its first release.
  CurCD += BattleSceneBehaviour::FixedDeltaTime();
  CanReleaseSkill = CurCD > SkillData->CoolDown;
  if (CanReleaseSkill && m_AutoRelease) AutoReleaseSkill();
}

void PlayerTriggerSkill::ReleaseSkill(std::shared_ptr<BattleSkill> battleSkill) {
  if (battleSkill.get() != this || !CanReleaseSkill) return;
  Fire();
  MissionManager::Report(MissionTargetType::SkillRelease, 1);
}

void PlayerTriggerSkill::Fire() {
  CanReleaseSkill = false;  // Not left to the next step, or two hits in one frame would each release it.
  SetReady(true);
  CurCD = 0;
}

void PlayerTriggerSkill::AutoAttackBuffRefresh() {
  const auto boost = std::dynamic_pointer_cast<PlayerAutoAttackBuff>(
      Player::Instance()->GetPlayerByAdvertisingType(AdvertisingType::AutoAttackBuff));
  // Kept until the next refresh message: a boost that runs out in between does not clear the flag
  // by itself.
  m_AutoRelease = boost && boost->RemainTime > 0 && Setting::Instance()->AutoSkillRelease;
}

void PlayerTriggerSkill::AutoReleaseSkill() {
  // This kind waits for OnHitEvent instead of the step.
  if (m_AutoTriggerType == PlayerSkillAutoTriggerType::BeHit) return;
  if (m_AutoTriggerType == PlayerSkillAutoTriggerType::Life) {
    const auto& base = Require(Player::Instance()->CurretPlayerBase, "the base's record");
    // Equality releases: with a threshold of 0.3, life at 0.45 waits and life at 0.3 does not.
    if (base.LifePercent() > SkillData->AutoTriggerValue) return;
  }
  ReleaseSkill(Share(this));
}

ZVInt PlayerTriggerSkill::OnHitEvent(ZVInt damage) {
  if (m_AutoTriggerType == PlayerSkillAutoTriggerType::BeHit && m_AutoRelease) ReleaseSkill(Share(this));
  // The hit is only observed, so the damage goes back unchanged.
  return damage;
}

// With a cool-down of 10 and CurCD at 4 this gives 0.6, and GetRemainCD gives 6.
float PlayerTriggerSkill::GetCDPercent() const { return 1 - CurCD / SkillData->CoolDown; }

float PlayerTriggerSkill::GetRemainCD() const { return SkillData->CoolDown - CurCD; }

// Leaving 3 seconds of 10 puts CurCD at 7.
void PlayerTriggerSkill::SetSkillCD(float cd) { CurCD = SkillData->CoolDown - cd; }

void PlayerTriggerSkill::RemovePlayerSkill() {
  // Takes the data off the holder's list; the running skill is not ended here.
  std::erase(Holder->GetFightable()->SkillList, SkillData);
  Messenger::Broadcast(EGameEvent::E_PlayerSkillRefresh);
}

}  // namespace game
