/// The base of the projectiles that fly as bodies and find their victim by contact.
#include "game/battle/units/projectiles/ammo_trigger_behaviour.h"

#include <array>

#include "engine/physics/rigid_body.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/units/battle_layers.h"
#include "game/config/combat/weapon.h"

namespace game {
namespace {

constexpr float kBoxThickness = 0.01f;

}  // namespace

void AmmoTriggerBehaviour::OnCreated() {
  InitBoxColider();
  Owner()->GetOrAddComponent<RigidBody>()->SetKinematic(true);
  Owner()->SetLayer(BattleIntLayerEnum::Bullet);
}

void AmmoTriggerBehaviour::InitBoxColider() {
  constexpr float kLengthAtRest = 0.1f;
  m_BoxColider = Owner()->AddComponent<BoxCollider>();
  m_BoxColider->IsTrigger = true;
  m_BoxColider->Size = {kBoxThickness, kBoxThickness, kLengthAtRest};
}

void AmmoTriggerBehaviour::SetBoxColiderSize() { m_BoxColider->Size = {kBoxThickness, kBoxThickness, Step}; }

void AmmoTriggerBehaviour::Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                                WeaponBehaviour* weaponBehaviour) {
  AmmoAble::Init(weapon, releaser, target, weaponBehaviour);
  if (IsHurried()) {
    // Half such a step may be the whole way to the target, so the first box must begin right at the muzzle.
    MeasureStep();
    Advance(-Step / 2);
  } else {
    Advance(-Step);
  }
  SetBoxColiderSize();
  m_BoxColider->SetEnabled(true);
}

void AmmoTriggerBehaviour::OnStopFire() {
  // Contacts are reported as they begin. One that lasted into the next flight would let the shot through its victim.
  m_BoxColider->SetEnabled(false);
}

void AmmoTriggerBehaviour::OnDestroyed() {
  AmmoAble::OnDestroyed();
  if (m_BoxColider) m_BoxColider->Destroy();
}

void AmmoTriggerBehaviour::C_FixedUpdate() {
  AmmoAble::C_FixedUpdate();
  MeasureStep();
  SetBoxColiderSize();
}

void AmmoTriggerBehaviour::MeasureStep() {
  // The speed and the step's duration both follow the battle's time scale, which must count only once.
  const float scale = BattleSceneBehaviour::TimeScale();
  Step = scale > 0 ? Weapon->RealFlySpeed() / scale * BattleSceneBehaviour::FixedDeltaTime() : 0;
}

void AmmoTriggerBehaviour::Advance(float distance) { Owner()->SetPosition(Position() + Owner()->Forward() * distance); }

bool AmmoTriggerBehaviour::IsHurried() { return BattleSceneBehaviour::TimeScale() > 1; }

float AmmoTriggerBehaviour::NormalStep() const { return IsHurried() ? Step / BattleSceneBehaviour::TimeScale() : Step; }

void AmmoTriggerBehaviour::TakeBackOvershoot(float groundHeight) {
  const float descent = -Owner()->Forward().y;
  if (descent <= 0) return;
  const float overshoot = std::min((groundHeight - Position().y) / descent, Step);
  if (overshoot > NormalStep()) Advance(NormalStep() - overshoot);
}

void AmmoTriggerBehaviour::OnTriggerEnter(Collider& /*other*/) {
  if (!IsActive) return;
  if (const RayHit* hit = NearestHittable(GetHitedObjs())) HitObj(*hit);
}

std::span<const RayHit> AmmoTriggerBehaviour::GetHitedObjs() const {
  static std::array<RayHit, 32> hitCache;
  const Vector3 forward = Owner()->Forward();
  return Physics::RaycastInto(hitCache, {Position() - forward * (Step / 2), forward}, Step, EnemyLayer);
}

void AmmoTriggerBehaviour::HitObj(const RayHit& hit) {
  const Vector3 point = hit.Point == kZero ? Position() : hit.Point;
  // A hurried step may end so far from the hit that the splash would miss all around it.
  if (IsHurried()) Owner()->SetPosition(MoveTowards(point, Position(), NormalStep() / 2));
  HitColider(*hit.Target, point, hit.Normal);
}

void AmmoTriggerBehaviour::HitColider(Collider& collider, Vector3 position, Vector3 normal) {
  SceneObject& object = *collider.Owner();
  const HitEvent hit = MakeHit(position, Owner()->Forward());
  OnHitRadius(&object);
  const bool hitUnit = Strike(object, hit, Position());
  MakeHitEffect(IsTerrain(object), position, hitUnit ? FromToRotation(kForward, normal) : kNoRotation);
  StopFire();
}

}  // namespace game
