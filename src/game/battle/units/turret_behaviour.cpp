/*
 * Aims a turret by two parts, one that yaws and one that pitches, inside the limits of the slot it
 * stands on. `BattleInit` finds the slot and starts the birth animation, and until that has run
 * out `C_FixedUpdate` holds back the AI. From then on `RotateTo` turns both parts a step at a time
 * and records in `IsAimedTarget` whether they have arrived. `InAtkAngle` asks whether a target
 * could be reached, and `CanFire` whether the yaw part stands within the limits now. Without a
 * slot both accept any direction.
 */
#include "game/battle/units/turret_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/animation/keyframe_animation.h"
#include "game/battle/scene/base/turret_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/ai/atk_states.h"
#include "game/battle/units/warn_once.h"
#include "game/config/combat/turret.h"
#include "game/core/assets/resources_loader.h"

namespace game {
namespace {

const Registered<TurretBehaviour> kTypes;

constexpr char kLevelUpEffect[] = "up_turrte_01";

}  // namespace

void TurretBehaviour::Describe(Type<TurretBehaviour>& type) {
  type.Base<AIBehaviour>();
  type.Field("Pivot", &TurretBehaviour::Pivot);
  type.Field("Yaw", &TurretBehaviour::Yaw);
  type.Field("Pitch", &TurretBehaviour::Pitch);
  type.Field("PitchTrans", &TurretBehaviour::PitchTrans);
  type.Field("PitchValue", &TurretBehaviour::PitchValue);
}

void TurretBehaviour::OnCreated() {
  AIBehaviour::OnCreated();
  m_TurretBaseBehaviour = Owner()->GetComponentInParent<TurretBaseBehaviour>();
  const auto animation = GetComponent<KeyframeAnimation>();
  // A component without a clip counts as no birth animation, so the turret is ready at once.
  if (!animation || !animation->HasClip()) return;
  m_BornAnimation = animation;
  m_BornAnimation->SetEnabled(false);
}

void TurretBehaviour::BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) {
  AIBehaviour::BattleInit(std::move(fightable), battleCamp);
  ResourcesLoader::RentEffect(Fightable->BornEffect, SelfCenterAnchorTransform);
  // Looked up again, because the turret may have been put on a slot since `OnCreated`.
  m_TurretBaseBehaviour = Owner()->GetComponentInParent<TurretBaseBehaviour>();
  if (!m_TurretBaseBehaviour) WarnOnce("{0} stands on no turret base", Owner()->Name());
  m_BornTime = 0;
  if (!m_BornAnimation) return;
  // The animator rests until `BornOver`, so that only one animation drives the parts.
  if (Animator) Animator->SetEnabled(false);
  m_BornAnimation->SetEnabled(true);
  m_BornAnimation->Play();
  m_BornTime = m_BornAnimation->Length();
}

void TurretBehaviour::C_FixedUpdate() {
  // With a length of 0.05 and steps of 0.02 the time runs 0.03, 0.01, -0.01: the third step ends
  // the birth, and the AI starts with the fourth.
  if (m_BornTime <= 0) return AIBehaviour::C_FixedUpdate();
  m_BornTime -= BattleSceneBehaviour::FixedDeltaTime();
  if (m_BornTime <= 0) BornOver();
}

void TurretBehaviour::BornOver() {
  if (m_BornAnimation) m_BornAnimation->SetEnabled(false);
  // Set once the birth animation is off, which could otherwise overwrite the pitch.
  if (PitchTrans && PitchValue != 0) PitchTrans->SetLocalEulerAngles({PitchValue, 0, 0});
  if (Animator) Animator->SetEnabled(true);
}

void TurretBehaviour::RefreshData(std::shared_ptr<JsonClass::Turret> fightable) {
  const JsonClass::Turret& turret = Require(fightable, "a turret's record");
  Fightable = fightable;
  // The weapons hold their own attack and cool-down, and would go on with the old values.
  for (const auto& weapon : WeaponBehaviourList) weapon->RefreshData(turret.RealAtk(), turret.AttackCDWithLevel);
  PlayLevelUpEffect();
}

void TurretBehaviour::PlayLevelUpEffect() {
  if (Fightable && Fightable->IsLevelChanged) StartTask(this, ShowLevelUpEffect());
}

Routine TurretBehaviour::ShowLevelUpEffect() {
  // `Fightable` may be replaced while the effect loads, so the flag is cleared on the record that
  // asked. After a failed load it stays set, and a later call tries again.
  const FightablePtr record = Fightable;
  const auto effect = co_await ResourcesLoader::LoadInstance(kLevelUpEffect, SelfCenterAnchorTransform);
  if (!effect) co_return;
  effect->SetLocalPosition(kZero);
  ResourcesLoader::SetParticle(effect);
  record->IsLevelChanged = false;
}

void TurretBehaviour::OnAmmoHit(HitEvent /*hitEvent*/) {}

AIStatePtr TurretBehaviour::GetBornState() { return std::make_shared<TurretState>(); }

bool TurretBehaviour::AngleBetween(float angle, float A, float B) {
  const float value = Repeat(angle, 360);
  const float low = Repeat(A, 360);
  const float high = Repeat(B, 360);
  // An arc from -30 to 45 becomes 330 to 45 and passes through zero, so 350 and 20 lie on it and
  // 100 doesn't. Ends that fall together, such as 0 and 360, accept every angle.
  return low < high ? low <= value && value <= high : value >= low || value <= high;
}

bool TurretBehaviour::InYawLimits(float yaw) const {
  const TurretBaseBehaviour* slot = m_TurretBaseBehaviour;
  return !slot || AngleBetween(yaw, slot->MinYawRange, slot->MaxYawRange);
}

bool TurretBehaviour::Rotate(SceneObject& trans, Vector3 dir, float step, bool rotateX) {
  if (!rotateX) return TurnTowards(trans, dir, step);
  const Vector3 forward = trans.Forward();
  // Keeping the part's own x and z leaves only the height to change, so the turn is a tilt.
  return TurnTowards(trans, {forward.x, Normalized(dir).y, forward.z}, step);
}

bool TurretBehaviour::TiltTo(Vector3 target, float step) {
  if (!Pitch) return true;
  const Vector3 direction = target - Pitch->Position();
  if (const TurretBaseBehaviour* slot = m_TurretBaseBehaviour; slot && !MainTurretInPlayerControl) {
    const float tilt = EulerAngles(FromToRotation(Pitch->Forward(), direction)).x;
    if (!AngleBetween(tilt, slot->MinPichRange, slot->MaxPitchRange)) return false;
  }
  const bool isDone = Rotate(*Pitch, direction, step, true);
  // The step is made in world space, so any yaw or roll it brought in is dropped here. `RotateTo`
  // does the same for the yaw part.
  Pitch->SetLocalEulerAngles({Pitch->LocalEulerAngles().x, 0, 0});
  return isDone;
}

bool TurretBehaviour::RotateTo(Vector3 target, float speed) {
  if (IgnoresAngle()) return true;
  // Zero stands for the turret's own speed. At 90 degrees a second and steps of 0.02 a part turns
  // by at most 1.8 degrees.
  if (speed == 0) speed = Fightable->RealAngularSpeed();
  const float step = speed * BattleSceneBehaviour::FixedDeltaTime();
  const bool pitchDone = TiltTo(target, step);

  const Vector3 direction = target - Yaw->Position();
  // Cleared before the limits are checked, so a target outside them doesn't leave an old success
  // standing.
  IsAimedTarget = false;
  if (!MainTurretInPlayerControl && !InYawLimits(YawBetween(Pivot->Forward(), direction))) return false;
  const bool yawDone = Rotate(*Yaw, Flat(direction), step, false);
  Yaw->SetLocalEulerAngles({0, Yaw->LocalEulerAngles().y, 0});
  IsAimedTarget = pitchDone && yawDone;
  return IsAimedTarget;
}

bool TurretBehaviour::InAtkAngle(Vector3 target) {
  SceneObject* frame = IgnoresAngle() ? WeaponParent : Pivot;
  if (!frame) return true;
  // For a turret without yaw parts this question also turns the weapon mount to the target.
  if (IgnoresAngle()) frame->LookAt(target);
  const TurretBaseBehaviour* slot = m_TurretBaseBehaviour;
  if (!slot) return true;
  const Vector3 direction = target - frame->Position();
  // The angle is taken from the frame's up axis, so a target 60 degrees from it stands 30 above
  // the horizon, and one at 100 stands at -10.
  const float elevation = 90 - Angle(direction, frame->Up());
  if (elevation < slot->MinPichRange || elevation > slot->MaxPitchRange) return false;
  return InYawLimits(YawBetween(frame->Forward(), Flat(direction)));
}

bool TurretBehaviour::CanFire() const { return IgnoresAngle() || InYawLimits(Yaw->LocalEulerAngles().y); }

}  // namespace game
