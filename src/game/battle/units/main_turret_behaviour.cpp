/*
 * Drives the turret the player aims by tapping, which otherwise fires by itself if automatic
 * attack is on. A tap picks a unit or a point and sets MainTurretInPlayerControl. A living target
 * is then handled by the AI state, while a bare point is handled by OnUpdate, which turns the
 * turret and fires for a short time after the last tap. The turret also owns the player's equipped
 * skills, keyed by sub type, and steps them itself. BattleInit subscribes to the events and
 * StandDown unsubscribes.
 */
#include "game/battle/units/main_turret_behaviour.h"

#include "engine/input/gestures.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/skills/player_trigger_skill.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/battle_layers.h"
#include "game/config/combat/skill.h"
#include "game/config/combat/turret.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "game/player/player_buff.h"

namespace game {
namespace {

const Registered<MainTurretBehaviour> kTypes;

/// A monster near the ray, or else whatever the ray itself meets.
std::optional<RayHit> PickUnder(const Ray& ray) {
  constexpr float kReach = 500;
  const float radius = Setting::Instance()->MainTurretRadius;
  // The wide cast forgives a tap that just misses a monster. Its result wins even if something
  // else lies nearer on the ray.
  const auto monsters = Physics::SphereCastAll(ray, radius, kReach, BattleLayerEnum::Attacker);
  if (!monsters.empty()) return monsters.front();
  return Physics::Raycast(ray, kReach, BattleLayerEnum::MainTurretTarget);
}

}  // namespace

void MainTurretBehaviour::BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) {
  // Cast before the move below, which empties `fightable`.
  const auto turret = std::dynamic_pointer_cast<JsonClass::Turret>(fightable);
  TurretBehaviour::BattleInit(std::move(fightable), battleCamp);
  RefreshData(turret);
  InitMainTurretSkills();
  Messenger::AddListener(EGameEvent::E_PlayerTap, this, &MainTurretBehaviour::PlayerTap);
  Messenger::AddListener(EGameEvent::E_AutoAttackBuffRefresh, this, &MainTurretBehaviour::AutoAttackBuffRefresh);
  Messenger::AddListener(EGameEvent::E_PlayerSkillChange, this, &MainTurretBehaviour::PlayerSkillChange);
  // The weapon list is read only after the base's BattleInit has run. Without a weapon no line is
  // rented, IsShown stays false, and DrawAimingLine never touches the null handle.
  m_CacheWeaponTransform = WeaponBehaviourList.empty() ? nullptr : WeaponBehaviourList.front()->Owner();
  if (turret->HaveLineRenderer && m_CacheWeaponTransform) m_AimingLine.Rent(*m_CacheWeaponTransform);
  AutoAttackBuffRefresh();
  CanRecoverRotation = false;
  MainTurretInPlayerControl = false;
}

void MainTurretBehaviour::DieHandler() {
  TurretBehaviour::DieHandler();
  StandDown();
}

void MainTurretBehaviour::OnLeaveBattle() {
  TurretBehaviour::OnLeaveBattle();
  StandDown();
}

// Undoes BattleInit's subscriptions and the rented line. Both death and leaving the battle lead
// here, and a second return of the line does nothing.
void MainTurretBehaviour::StandDown() {
  Messenger::RemoveListener(EGameEvent::E_PlayerTap, this, &MainTurretBehaviour::PlayerTap);
  Messenger::RemoveListener(EGameEvent::E_AutoAttackBuffRefresh, this, &MainTurretBehaviour::AutoAttackBuffRefresh);
  Messenger::RemoveListener(EGameEvent::E_PlayerSkillChange, this, &MainTurretBehaviour::PlayerSkillChange);
  m_AimingLine.Return();
  MainTurretInPlayerControl = false;
}

void MainTurretBehaviour::C_FixedUpdate() {
  TurretBehaviour::C_FixedUpdate();
  // Goes by index and reads the size anew each time, because a skill's update might change the
  // dictionary and invalidate iterators. The copied pointer keeps the skill alive during its own
  // update.
  for (std::size_t i = 0; i < MainTurretSkills.size(); ++i) {
    if (const auto skill = MainTurretSkills.begin()[i].second) skill->UpdateFixed();
  }
}

void MainTurretBehaviour::RunAIState() {
  if (MainTurretInPlayerControl) {
    // Under player control without a living target, the AI neither runs nor stops the fire.
    // FireAtTappedPoint decides that instead.
    if (!TargetIsNullOrDie()) TurretBehaviour::RunAIState();
  } else if (m_CanAutoAttack) {
    TurretBehaviour::RunAIState();
  } else {
    StopFire();
  }
}

void MainTurretBehaviour::AutoAttackBuffRefresh() {
  const auto boost = Player::Instance()->PlayerBuffDic.ValueOr(AdvertisingType::AutoAttackBuff);
  m_CanAutoAttack = boost && boost->RemainTime > 0 && Setting::Instance()->AutoTurretAttack;
}

void MainTurretBehaviour::InitMainTurretSkills() {
  // Works on a copy, since PlayerSkillChange broadcasts from inside the loop and a listener could
  // alter the player's own dictionary.
  const auto equipped = Player::Instance()->CurSkillDic;
  for (const auto& [subType, skill] : equipped) PlayerSkillChange(nullptr, skill);
}

void MainTurretBehaviour::PlayerSkillChange(std::shared_ptr<JsonClass::Skill> /*originSkill*/,
                                            std::shared_ptr<JsonClass::Skill> replaceSkill) {
  if (!replaceSkill) return;
  const SkillSubType slot = replaceSkill->SkillSubType();
  float coolDown = 0;
  if (const auto earlier = std::dynamic_pointer_cast<PlayerTriggerSkill>(MainTurretSkills.ValueOr(slot))) {
    // The remaining cooldown passes to the replacement, so swapping skills can't be used to skip
    // it: with 8 seconds left, the new skill starts with 8. If the earlier skill isn't a triggered
    // one, the new one starts at 0.
    coolDown = earlier->GetRemainCD();
    earlier->Destroy();
  }
  const std::shared_ptr<BattleSkill> skill = BattleSkill::Create(nullptr, replaceSkill, this);
  if (auto* triggered = dynamic_cast<PlayerTriggerSkill*>(skill.get())) triggered->SetSkillCD(coolDown);
  // The skill is stored before the broadcast, so listeners that look it up find the new one.
  MainTurretSkills.Set(slot, skill);
  Messenger::Broadcast(EGameEvent::E_PlayerSkillRefresh);
}

void MainTurretBehaviour::PlayerTap(const TapGesture& gesture) { Shoot(Vector3(gesture.Position, 0)); }

void MainTurretBehaviour::Shoot(Vector3 screenPos) {
  if (BattleSceneBehaviour::Instance()->SupportSkill) return;
  // The time is noted before anything is picked, so a tap that hits nothing still prolongs fire at
  // the earlier point.
  m_lastPlayerControlTime = Time::Now();
  const auto hit = PickUnder(Camera::Main()->ScreenPointToRay(Vector2(screenPos)));
  if (!hit) return;
  // The target is assigned directly, so the taunt check in SetTarget does not apply to the
  // player's choice. If the object hit belongs to no unit, Target becomes null and only the point
  // is left to fire at.
  Target = hit->Target->Owner()->GetComponentInParent<FightBehaviour>();
  TargetPosition = hit->Point;
  MainTurretInPlayerControl = true;
}

void MainTurretBehaviour::OnLaserFireEnd() {
  MainTurretInPlayerControl = false;
  TurretBehaviour::OnLaserFireEnd();
}

void MainTurretBehaviour::OnUpdate() {
  // The point follows a living target. When the target dies the last position remains, and a
  // turret under player control goes on to fire there.
  if (!TargetIsNullOrDie()) TargetPosition = Target->Center();
  if (m_AimingLine.IsShown()) DrawAimingLine();
  if (MainTurretInPlayerControl && TargetIsNullOrDie()) FireAtTappedPoint();
}

void MainTurretBehaviour::DrawAimingLine() {
  constexpr float kReach = 200;
  if (MainTurretInPlayerControl) return m_AimingLine.PointAt(TargetPosition);
  // Without player control the line shows where the barrel really points, ending at the first hit
  // or 200 units out.
  const Ray barrel{m_CacheWeaponTransform->Position(), m_CacheWeaponTransform->Forward()};
  const auto hit = Physics::Raycast(barrel, kReach, BattleLayerEnum::DefenderTarget);
  m_AimingLine.PointAt(hit ? hit->Point : barrel.At(kReach));
}

void MainTurretBehaviour::FireAtTappedPoint() {
  constexpr double kSecondsPerTap = 0.5;
  // Until the turret has turned, fire is held and the time isn't checked, so control lasts through
  // the turn. Once it faces the point, a tap 0.3 seconds old keeps it firing, while one 0.6
  // seconds old ends both control and fire.
  if (!RotateTo(TargetPosition)) return StopFire();
  MainTurretInPlayerControl = Time::Now() - m_lastPlayerControlTime < kSecondsPerTap;
  AllowFire(MainTurretInPlayerControl);
}

}  // namespace game
