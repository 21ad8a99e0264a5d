/// Aiming a strike, by hand or automatically.
#include "game/battle/scene/skills/missile_support_skill.h"

#include "engine/navigation/navigation.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/camera/tb_orbit.h"
#include "game/battle/units/ai/ai_state.h"
#include "game/battle/units/projectiles/ammo_trigger_behaviour.h"
#include "game/config/combat/skill.h"
#include "game/core/messenger.h"
#include "game/player/services/mission_manager.h"

namespace game {
namespace {

// Turns a skill's release into an aim under a slowed battle, followed by a strike. ReleaseSkill
// opens the aim, AimAt records the point, and Release fires and closes it, while ResetState closes
// it without firing; AutoReleaseSkill does it all in one call. The open aim is shared as the
// battle's SupportSkill and the point as its LastHitPoint. CreateAmmo reads that point as each
// projectile spawns, which can be after the aim has closed.
BattleSceneBehaviour& Battle() { return *BattleSceneBehaviour::Instance(); }

}  // namespace

void MissileSupportSkill::Init() {
  // A trigger value of 0 leaves the scale at 1, which keeps SetAiming from dividing by zero.
  if (const float slowdown = TriggerValue(); slowdown != 0) m_TimeScale = slowdown;
  PlayerTriggerSkill::Init();
  if (const auto overlay = Battle().MissileSupportEffect) m_OriginPosition = overlay->LocalPosition();
}

void MissileSupportSkill::OnDestroy() {
  // Comes before the test of m_InMove, since closing an open aim sets that flag.
  ResetState();
  // The skill that takes this one's place learns the overlay's home from where it finds it.
  if (m_InMove && Battle().MissileSupportEffect) Battle().MissileSupportEffect->SetLocalPosition(m_OriginPosition);
  PlayerTriggerSkill::OnDestroy();
}

void MissileSupportSkill::UpdateFixed() {
  PlayerTriggerSkill::UpdateFixed();
  if (m_InMove) SlideOverlay();
}

void MissileSupportSkill::ReleaseSkill(std::shared_ptr<BattleSkill> battleSkill) {
  if (battleSkill.get() != this || InRelease || !CanReleaseSkill) return;
  // The battle follows one aim at a time; an aim that it lost would keep it slow for good.
  if (const auto other = Battle().SupportSkill) other->ResetState();

  if (EffctObj) {
    EffctObj->SetPosition(kZero);
  } else {
    Log::Info("EffctObj is null");
  }
  ShowBuffEffect();
  CreateTime = BattleSceneBehaviour::FixedTime;
  SetAiming(true);
  MissionManager::Report(MissionTargetType::SkillRelease, 1);
}

void MissileSupportSkill::AutoReleaseSkill() {
  if (Battle().SupportSkill && !InRelease) return;  // The player is aiming another.
  if (m_AutoTriggerType != PlayerSkillAutoTriggerType::Default) PlayerTriggerSkill::AutoReleaseSkill();
  const FightBehaviour* target = GetWeaponTarget(SkillData->AutoTriggerRange);
  if (!target) return;

  if (!EffctObj) Log::Info("effect obj is null");
  // The unit's own position stands in when no navigable point lies within the sampling distance.
  AimAt(Navigation::NearestPoint(target->Position(), AIState::SamplePositionMaxDis).value_or(target->Position()));
  ReleaseSkill(Share(this));
  Release();
}

void MissileSupportSkill::AimAt(Vector3 point) {
  constexpr float kLowestMarker = 2;  // Clear of the ground's bumps.
  Battle().LastHitPoint = point;
  if (EffctObj) {
    EffctObj->SetPosition({point.x, std::max(point.y, kLowestMarker), point.z});
    EffctObj->SetRotation(LookRotation(Flat(point)));
  }
  // From weapons at (0, 5, -10) to a point at (3, 1, 20) the offset is (3, 0, 30): the height is
  // dropped, so shifted projectiles keep theirs.
  ReleasePositionOffset = Flat(point - Battle().PlayerBaseBehaviour->SkillWeaponParent->Position());
}

void MissileSupportSkill::Release() {
  const KeepAlive self(this);
  Fire();
  ResetState();
}

void MissileSupportSkill::ResetState() {
  // Closing the aim clears SupportSkill, which may hold the last reference to this skill.
  const KeepAlive self(this);
  IsActive = false;
  // SetAiming passes the scale when opening and its reciprocal when closing, 4 and then 0.25, so a
  // close without an open would leave the battle's speed wrong.
  if (InRelease) SetAiming(false);
}

void MissileSupportSkill::SetAiming(bool aiming) {
  Battle().SupportSkill = aiming ? Share(this) : nullptr;
  BattleSceneBehaviour::SetScale(aiming ? m_TimeScale : 1 / m_TimeScale);
  if (TBOrbit::mainOrbit) TBOrbit::mainOrbit->allowMotion = !aiming;
  InRelease = aiming;
  // Set in both directions: the overlay slides in for an aim and back out after it.
  m_InMove = true;
  Messenger::Broadcast(EGameEvent::E_RefreshSkillCancelArea);
}

void MissileSupportSkill::SlideOverlay() {
  // For each step, not each second: the slowed battle must not slow them.
  constexpr float kSlideIn = 0.5f;
  constexpr float kSlideOut = 1;
  const auto overlay = Battle().MissileSupportEffect;
  if (!overlay) return;

  Vector3 position = overlay->LocalPosition();
  position.x += InRelease ? -kSlideIn : kSlideOut;
  // From a rest at x = 10 the overlay takes 20 steps in and 10 back. The last step sets the exact
  // end, so no overshoot remains.
  m_InMove = InRelease ? position.x > 0 : position.x < m_OriginPosition.x;
  const Vector3 end = InRelease ? kZero : m_OriginPosition;
  overlay->SetLocalPosition(m_InMove ? position : end);
}

AmmoAble* MissileSupportSkill::CreateAmmo(FightBehaviour* target) {
  AmmoAble* ammo = BattleSkill::CreateAmmo(target);
  if (auto* aimed = dynamic_cast<AmmoTriggerBehaviour*>(ammo)) {
    SceneObject& object = *aimed->Owner();
    // The spawn point belongs to the base, so the offset carries the projectile level to the aimed
    // point while keeping its place in the formation.
    if (SkillData->SkillType == SkillType::Player) object.SetPosition(object.Position() + ReleasePositionOffset);
    aimed->SetTargetPosition(Battle().LastHitPoint);
  }
  return ammo;
}

}  // namespace game
