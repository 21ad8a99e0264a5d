/// What projectiles may hit, the damage that they do, and what is seen and heard of it.
#include <algorithm>
#include <utility>

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/battle/units/battle_layers.h"
#include "game/battle/units/projectiles/ammo_able.h"
#include "game/battle/units/turret_behaviour.h"
#include "game/config/combat/weapon.h"
#include "game/core/assets/audio_adapter.h"
#include "game/core/assets/pool_return.h"
#include "game/core/assets/resources_loader.h"

namespace game {
namespace {

bool IsAttackersShield(SceneObject& shield) {
  // A reused unit hangs under the pool's parent, so the root's tag only serves for a shield without a unit.
  const auto unit = shield.GetComponentInParent<FightBehaviour>();
  return unit ? unit->IsAttacker() : shield.Root()->Tag() == "Attacker";
}

// Compares each axis with half the size of the box, and the surface counts as inside. With extents
// of 2 around the origin, (2, 1, 0) is inside and (2.1, 0, 0) is not.
bool Contains(const Bounds& bounds, Vector3 point) {
  return glm::all(glm::lessThanEqual(glm::abs(point - bounds.Center), bounds.Extents));
}

// Terrain effects, and all those of bullets and missiles, are rented through `RentEffect`. What a
// laser shows on a unit is rented as a plain object, because the beam keeps it and returns it
// itself.
Handle<SceneObject> RentHitEffect(const JsonClass::Weapon& weapon, bool hitTerrain, Vector3 point,
                                  Quaternion rotation) {
  if (hitTerrain) return ResourcesLoader::RentEffect(weapon.HitTerrainEffect, point, rotation);
  if (weapon.WeaponType() != WeaponType::Laser) return ResourcesLoader::RentEffect(weapon.HitEffect, point, rotation);

  const auto held = ResourcesLoader::RentGameObject(weapon.HitEffect, point, rotation);
  // A pooled object may already carry this component from an earlier rent, so it is reused rather
  // than added twice.
  if (held) held->GetOrAddComponent<ReturnResourceOnBattleClean>()->Init(weapon.HitEffect);
  return held;
}

}  // namespace

LayerMask AmmoAble::EnemyLayerOf(bool isAttacker) {
  return isAttacker ? BattleLayerEnum::AttackerTarget : BattleLayerEnum::DefenderTarget;
}

// This is the live list of the battle, not a copy, so it can change under a caller that deals
// damage while walking through it.
const std::vector<Handle<FightBehaviour>>& AmmoAble::EnemiesOf(bool isAttacker) {
  return isAttacker ? BattleSceneBehaviour::Defenders : BattleSceneBehaviour::Attackers;
}

std::optional<RayHit> AmmoAble::RayCast(const Ray& ray, float range, LayerMask layerMask) {
  return Physics::Raycast(ray, range, layerMask);
}

std::optional<RayHit> AmmoAble::RayCast(const SceneObject& from, float range, LayerMask layerMask) {
  return RayCast({from.Position(), from.Forward()}, range, layerMask);
}

bool AmmoAble::CanBeHited(const RayHit& hit) const {
  if (!hit.Target) return false;
  SceneObject& object = *hit.Target->Owner();
  if (object.Layer() != BattleIntLayerEnum::Shield) return true;
  // For an attacker's shot, an attacker's shield is no obstacle. A defender's shield stops it,
  // unless the shot was fired from inside the shield's bounds.
  return IsAttackersShield(object) != IsAttacker && !Contains(hit.Target->WorldBounds(), FirePos);
}

// The result points into `hits` and is valid only as long as that storage. It is null when nothing
// stops the shot.
const RayHit* AmmoAble::NearestHittable(std::span<const RayHit> hits) const {
  const auto nearest = std::ranges::find_if(hits, [this](const RayHit& hit) { return CanBeHited(hit); });
  return nearest != hits.end() ? &*nearest : nullptr;
}

// Damage.

HitEvent AmmoAble::MakeHit(Vector3 point, Vector3 direction) const {
  return {Releaser, Weapon->BuffList(), Weapon->RealDamage, point, direction, Weapon->HitPower};
}

bool AmmoAble::Strike(SceneObject& object, const HitEvent& hit, Vector3 breakPoint) {
  // The collider that was hit may sit on a child object, so the unit is looked for among the
  // parents too.
  if (const auto unit = object.GetComponentInParent<FightBehaviour>()) {
    unit->OnAmmoHit(hit);
    return true;
  }
  if (object.Layer() == BattleIntLayerEnum::Explodable) {
    BattleSceneBehaviour::Instance()->ExplodeGameObject(&object, breakPoint);
  }
  // False also covers scenery that has just exploded: it only says that no unit was hurt.
  return false;
}

void AmmoAble::OnHitRadius(const SceneObject* filterObj) const {
  OnHitRadius(Releaser, IsAttacker, *Weapon, Position(), filterObj);
}

// Every unit in reach takes the same damage, scaled by `HitDecay` alone; only the push weakens
// with distance.
void AmmoAble::OnHitRadius(FightBehaviour* releaser, bool isAttacker, const JsonClass::Weapon& weapon, Vector3 center,
                           const SceneObject* filterObj) {
  const float radius = weapon.RealHitRadius();
  const bool isMissile = weapon.WeaponType() == game::WeaponType::Missile;
  const auto& enemies = EnemiesOf(isAttacker);
  // By index, as a hit may change the list.
  for (std::size_t i = 0; radius > 0 && i < enemies.size(); ++i) {
    FightBehaviour* unit = enemies[i];
    // Skips empty entries, inactive units and the object that the caller excludes, which in
    // `RangeHit` has already had the direct blow.
    if (!unit || !unit->Owner()->IsActive() || unit->Owner() == filterObj) continue;
    // Distance is measured to the nearest point of the unit, so a large one is caught by its edge
    // even when its centre is out of reach.
    const Vector3 point = unit->GetRealClostPoint(center);
    const float distance = Distance(center, point);
    // A unit exactly at the radius is spared, and turrets take no splash damage.
    if (distance >= radius || dynamic_cast<TurretBehaviour*>(unit)) continue;

    // The push falls off slowly at first and quickly near the edge. With a power of 10 and a
    // radius of 4, it is 10 at the centre, 5 at distance 3 and close to 0 just inside 4.
    const float push = weapon.HitPower * std::sqrt((radius - distance) / radius);
    unit->OnAmmoHit({releaser, weapon.BuffList(), weapon.RealDamage * weapon.HitDecay, point, unit->Center() - center,
                     push, isMissile});
  }
  BattleSceneBehaviour::Instance()->ShakeCamera(weapon.ShakeSid);
}

void AmmoAble::RangeHit(FightBehaviour& releaser, const JsonClass::Weapon& weapon, const SceneObject& weaponTransform,
                        SceneObject* hitObject, Vector3 position, Quaternion rotation) {
  const Vector3 origin = weaponTransform.Position();
  if (const auto unit = hitObject ? hitObject->GetComponentInParent<FightBehaviour>() : nullptr) {
    // The blow and the splash both start from the weapon; `position` and `rotation` only place the
    // effect.
    unit->OnAmmoHit(
        {&releaser, weapon.BuffList(), weapon.RealDamage, origin, weaponTransform.Forward(), weapon.HitPower, true});
  }
  // An empty local handle makes the call below rent a fresh effect each time.
  Handle<SceneObject> effect;
  StaticMakeHitEffect(&weapon, hitObject && IsTerrain(*hitObject), effect, position, rotation);
  OnHitRadius(&releaser, releaser.IsAttacker(), weapon, origin, hitObject);
}

bool AmmoAble::IsTerrain(const SceneObject& object) { return object.Layer() == BattleIntLayerEnum::Terrain; }

// Effects and sounds.

void AmmoAble::StaticMakeHitEffect(const JsonClass::Weapon* weapon, bool hitTerrain, Handle<SceneObject>& cache,
                                   Vector3 worldPoint, Quaternion rotation) {
  if (!weapon) return;
  if (cache) {
    ResourcesLoader::SetParticle(cache);
    cache->SetPosition(worldPoint);
    cache->SetRotation(rotation);
  } else {
    cache = RentHitEffect(*weapon, hitTerrain, worldPoint, rotation);
  }
  // The cache is still empty only if the rent failed, so the record's effect could not be
  // supplied.
  if (!cache) return Log::Error("武器{0}的HitEffect有空值", weapon->Sid);
  // A zoom of zero or less leaves the effect at the scale it has.
  if (weapon->Zoom > 0) cache->SetLocalScale(Vector3(weapon->Zoom));
}

void AmmoAble::MakeHitEffect(bool hitTerrain, Vector3 worldPoint, Quaternion rotation) {
  constexpr float kLiftOffTerrain = 0.2f;
  // Only the effect is raised, by 0.2 above the ground; the sound plays at the true point.
  const Vector3 effectPoint = hitTerrain ? worldPoint + kUp * kLiftOffTerrain : worldPoint;
  if (WeaponType() != game::WeaponType::Laser) {
    ResourcesLoader::RentSound(Weapon->HitSound, worldPoint);
    // The handle is dropped on return, so each hit of a bullet or missile has an effect of its
    // own.
    Handle<SceneObject> effect;
    return StaticMakeHitEffect(Weapon.get(), hitTerrain, effect, effectPoint, rotation);
  }

  PlayKeptHitSound(worldPoint);
  // This must come before the test below, so that an effect which has gone back to the pool counts
  // as absent and a new one is rented.
  ForgetExpiredTerrainEffect();
  // The time is noted in the same step as the rent, so that it equals the `InitTime` of the
  // effect's timer. `ForgetExpiredTerrainEffect` relies on that match.
  if (hitTerrain && !CacheHitTerrainEffect) m_TerrainEffectRentTime = BattleSceneBehaviour::FixedTime;
  // The choice yields the member itself, not a copy, so a newly rented effect is stored in the
  // right cache.
  StaticMakeHitEffect(Weapon.get(), hitTerrain, hitTerrain ? CacheHitTerrainEffect : CacheHitEffect, effectPoint,
                      rotation);
}

void AmmoAble::PlayKeptHitSound(Vector3 worldPoint) {
  if (m_HitSound) {
    m_HitSound->Owner()->SetPosition(worldPoint);
    m_HitSound->PlayAudio(false, AudioAdapter::Type_FxSound);
  } else {
    // Rented on the first hit and then moved and replayed, so that a beam which hits at every step
    // does not rent a sound each time.
    m_HitSound = ResourcesLoader::RentSound(Weapon->HitSound, worldPoint, nullptr, false);
  }
}

void AmmoAble::ForgetExpiredTerrainEffect() {
  const auto timer = CacheHitTerrainEffect ? CacheHitTerrainEffect->GetComponent<ReturnResoucreToPool>() : nullptr;
  // A missing or disabled timer, or one with another start time, means that the effect has been
  // returned and perhaps rented by someone else. Only the handle is cleared; the object is not
  // touched.
  if (!timer || !timer->IsEnabled() || timer->InitTime != m_TerrainEffectRentTime) CacheHitTerrainEffect = nullptr;
}

// The effects are moved away rather than returned, so the next hit can bring them back without a
// new rent. The check comes first, or an effect that now belongs to another projectile would be
// moved.
void AmmoAble::ParkHitEffects() {
  constexpr Vector3 kOutOfSight(0, -1000, 0);
  ForgetExpiredTerrainEffect();
  if (CacheHitEffect) CacheHitEffect->SetPosition(kOutOfSight);
  if (CacheHitTerrainEffect) CacheHitTerrainEffect->SetPosition(kOutOfSight);
}

void AmmoAble::ReturnHitEffects() {
  if (const auto sound = std::exchange(m_HitSound, nullptr)) sound->ReturnToPool();
  ResourcesLoader::ReturnGameObject(Weapon->HitEffect, std::exchange(CacheHitEffect, nullptr));
  // Besides protecting a later renter, this ensures that an effect still held has a timer, which
  // the step below uses without a check.
  ForgetExpiredTerrainEffect();
  // Through its own timer, which would otherwise run on and take it from its next renter.
  if (const auto effect = std::exchange(CacheHitTerrainEffect, nullptr)) {
    effect->GetComponent<ReturnResoucreToPool>()->SetEnabled(false);
  }
}

}  // namespace game
