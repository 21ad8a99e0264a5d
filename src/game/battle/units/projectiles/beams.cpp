/// The projectiles of laser weapons: a line from the muzzle, held for the weapon's life span.
#include "game/battle/units/projectiles/beams.h"

#include <utility>

#include "engine/render/line_renderer.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/turret_behaviour.h"
#include "game/config/records.h"
#include "game/core/assets/resources_loader.h"

namespace game {

// Casts a ray from the muzzle, draws a two-point line to where it ends, and hurts what it touched
// when a hit is due. Init has to run before Fire, since it sets the reach and clears the wait.
// Fire then passes the nearest hit to Reach, which turns and draws the beam, while TakeHitTurn
// decides whether HitObject follows. The variants change the direction, what a touch does in
// SetLayer, or the whole of Fire.
void AmmoLaserBehaviour::OnCreated() { LineRenderer = Owner()->GetOrAddComponent<engine::LineRenderer>(); }

void AmmoLaserBehaviour::Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                              WeaponBehaviour* weaponBehaviour) {
  constexpr float kReach = 100;
  AmmoAble::Init(weapon, releaser, target, weaponBehaviour);
  // Clears the time left by an earlier flight. With the battle clock at 12 and a HitCD of 0.5, the
  // first Fire hits at once.
  LastHitTime = 0;
  RayMaxDistance = kReach;
  if (Holder) Owner()->SetParent(Holder->CacheTransform);
  // Two equal points make a line of no length, so enabling it shows nothing until the first Fire
  // has drawn.
  LineRenderer->Positions.assign(2, kZero);
  LineRenderer->SetEnabled(true);
}

void AmmoLaserBehaviour::OnStopFire() {
  if (Holder) Holder->ResetFireTime();
  LineRenderer->SetEnabled(false);
  LineRenderer->Positions.assign(2, kZero);
}

bool AmmoLaserBehaviour::MountMayFire() const { return Holder && Holder->CanFire; }

// Fire aims through GetRayDirction, which reads Target without a test, so it may run only while
// this holds.
bool AmmoLaserBehaviour::CanFire() const { return AmmoAble::CanFire() && MountMayFire() && Target && !Target->IsDie; }

Vector3 AmmoLaserBehaviour::GetRayDirction() const { return Target->Center() - Position(); }

void AmmoLaserBehaviour::Fire() {
  const Ray ray{Position(), Normalized(GetRayDirction())};
  const std::vector<RayHit> hits = Physics::RaycastAll(ray, RayMaxDistance, EnemyLayer);
  const RayHit* nearest = NearestHittable(hits);
  // Drawn before the wait is checked, so the beam keeps following its target between two hits.
  Reach(ray, nearest);
  if (TakeHitTurn()) HitObject(nearest);
}

// Asking uses up the turn, even if the beam then touches nothing, so ask once in a step. With a
// HitCD of 0.5 and a hit at 10, a call at 10.25 is refused and one at 10.5 starts the next wait.
bool AmmoLaserBehaviour::TakeHitTurn() {
  if (BattleSceneBehaviour::FixedTime - LastHitTime < Weapon->HitCD) return false;
  LastHitTime = BattleSceneBehaviour::FixedTime;
  return true;
}

void AmmoLaserBehaviour::Reach(const Ray& ray, const RayHit* hit) {
  constexpr float kMissLength = 500;
  if (hit) SetLayer(*hit);
  // The length of a miss doesn't depend on RayMaxDistance, so the line may be drawn past what the
  // ray has tested. It needs a direction of length one.
  DrawTo(hit ? hit->Point : Position() + ray.Direction * kMissLength);
}

void AmmoLaserBehaviour::DrawTo(Vector3 end) { LineRenderer->Positions = {Position(), end}; }

void AmmoLaserBehaviour::SetLayer(const RayHit& hit) {
  Owner()->LookAt(hit.Point);
  if (CacheHitEffect) CacheHitEffect->SetPosition(hit.Point);
}

void AmmoLaserBehaviour::HitObject(const RayHit* hit) {
  if (!hit || !hit->Target) return ParkHitEffects();
  SceneObject& object = *hit->Target->Owner();
  Strike(object, MakeHit(hit->Point, hit->Point - Position()), hit->Point);
  MakeHitEffect(IsTerrain(object), hit->Point, FromToRotation(kForward, hit->Normal));
}

// The dashed beam.

void AmmoBulletLaserBehaviour::OnCreated() {
  AmmoLaserBehaviour::OnCreated();
  m_Material = LineRenderer->SharedMaterial();
}

void AmmoBulletLaserBehaviour::SetLayer(const RayHit& hit) {
  AmmoLaserBehaviour::SetLayer(hit);
  // A hit 12 units away gives 12 repeats. A miss doesn't come here and keeps the last scale.
  if (m_Material) m_Material->SetTextureScale(Material::kMainTexture, {hit.Distance, 1});
}

// The sweeping beam.

void AmmoStrafeLaserBehaviour::Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                                    WeaponBehaviour* weaponBehaviour) {
  AmmoLaserBehaviour::Init(weapon, releaser, target, weaponBehaviour);
  m_TurretBehaviour = Holder ? Holder->Holder.As<TurretBehaviour>() : nullptr;
  // Remembers whether the flag was still set. Of two beams on one turret, the second finds it
  // already cleared, so only the first one sets it again in OnStopFire.
  m_HoldsTurret = m_TurretBehaviour && std::exchange(m_TurretBehaviour->CanRecoverRotation, false);
}

void AmmoStrafeLaserBehaviour::OnStopFire() {
  AmmoLaserBehaviour::OnStopFire();
  if (m_HoldsTurret && m_TurretBehaviour) m_TurretBehaviour->CanRecoverRotation = true;
}

// Leaves out the base beam's tests of the mount and of Target, since a sweep along the muzzle
// needs no target to aim at.
bool AmmoStrafeLaserBehaviour::CanFire() const {
  if (!AmmoAble::CanFire() || (m_TurretBehaviour && !m_TurretBehaviour->CanFire())) return false;
  return Releaser && Releaser->GetFightable()->InAtkRange(Releaser->DistanceToTarget());
}

void AmmoStrafeLaserBehaviour::SetLayer(const RayHit& hit) {
  AmmoLaserBehaviour::SetLayer(hit);
  // Runs in each step that touches ground, whatever the HitCD, so the marks lie closer together
  // than the hits.
  if (IsTerrain(*hit.Target->Owner())) ResourcesLoader::RentEffect(Weapon->HitTerrainEffect, hit.Point);
}

// The penetrating beam.

void AmmoPenetrateLaserBehaviour::Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                                       WeaponBehaviour* weaponBehaviour) {
  constexpr float kSkillRange = 100;
  AmmoLaserBehaviour::Init(weapon, releaser, target, weaponBehaviour);
  m_Range = weapon->IsSkillWeapon ? kSkillRange : Releaser->GetFightable()->Range;
}

bool AmmoPenetrateLaserBehaviour::CanFire() const {
  return Releaser && !Releaser->TargetIsNullOrDie() && AmmoAble::CanFire();
}

void AmmoPenetrateLaserBehaviour::Fire() {
  const Ray ray{Position(), GetRayDirction()};
  const std::vector<RayHit> hits = Physics::SphereCastAll(ray, Weapon->HitRadius, m_Range, EnemyLayer);
  // One turn covers the whole batch. Asked inside the loop, it would let only the first hit
  // through.
  if (TakeHitTurn()) {
    for (const RayHit& hit : hits) HitObject(&hit);
  }
  // Measured along the beam's axis instead of taken from the contact point, so a touch at the
  // thick beam's edge doesn't tilt the line.
  const Vector3 end = ray.At(hits.empty() ? m_Range : hits.back().Distance);
  DrawTo(end);
  MakeHitEffect(false, end);
}

}  // namespace game
