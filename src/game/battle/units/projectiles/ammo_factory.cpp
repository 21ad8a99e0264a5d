/// Makes projectiles: rents the weapon's object, and gives it the class that the weapon selects.
#include "game/battle/units/main_turret_behaviour.h"
#include "game/battle/units/projectiles/bullets.h"
#include "game/battle/units/projectiles/cluster_missiles.h"
#include "game/battle/units/projectiles/lightning.h"
#include "game/battle/units/projectiles/skill_carriers.h"
#include "game/config/combat/weapon.h"
#include "game/core/assets/resources_loader.h"

namespace game {
namespace {

const Registered<AmmoBulletBehaviour, AmmoArriveBulletBehaviour, AmmoStrafeBulletBehaviour> kBullets;
const Registered<AmmoLaserBehaviour, AmmoBulletLaserBehaviour, AmmoStrafeLaserBehaviour, AmmoPenetrateLaserBehaviour,
                 AmmoClawLightningBehaviour, AmmoChainLightningBehaviour, AmmoChainLightning2Behaviour>
    kBeams;
const Registered<AmmoMissileBehaviour, AmmoDropMissileBehaviour, AmmoClusterMissileBehaviour,
                 AmmoCluster2MissileBehaviour, AmmoCluster3MissileBehaviour, AmmoLandmineMissileBehaviour,
                 AmmoSubLandmineMissileBehaviour, AmmoBlackHoleBehaviour, AmmoFreezingBehaviour,
                 AmmoSelfDestructionBehaviour>
    kMissiles;

// The conversion to the enum checks nothing, so any number gets through. `None`, `Shrapnel` and
// unknown values all end as the plain bullet.
const TypeInfo& GetBulletType(const JsonClass::Weapon& weapon) {
  switch (BulletSubType{weapon.SubType}) {
    case BulletSubType::Arrive:
      return TypeOf<AmmoArriveBulletBehaviour>();
    case BulletSubType::Strafe:
      return TypeOf<AmmoStrafeBulletBehaviour>();
    default:
      return TypeOf<AmmoBulletBehaviour>();
  }
}

// `None`, `Muiti` and unknown numbers give the plain laser.
const TypeInfo& GetLaserType(const JsonClass::Weapon& weapon) {
  switch (LaserSubType{weapon.SubType}) {
    case LaserSubType::BulletLaser:
      return TypeOf<AmmoBulletLaserBehaviour>();
    case LaserSubType::Strafe:
      return TypeOf<AmmoStrafeLaserBehaviour>();
    case LaserSubType::ClawLightning:
      return TypeOf<AmmoClawLightningBehaviour>();
    case LaserSubType::Penetrate:
      return TypeOf<AmmoPenetrateLaserBehaviour>();
    case LaserSubType::ChainLightning2:
      return TypeOf<AmmoChainLightning2Behaviour>();
    default:
      return TypeOf<AmmoLaserBehaviour>();
  }
}

const TypeInfo& GetMissileType(const JsonClass::Weapon& weapon) {
  using enum MissileSubType;
  const MissileSubType subType{weapon.SubType};
  // There is no default, so that a compiler can warn when a new subtype is not handled. Numbers
  // outside the enum match no case and drop out below, as `ShieldWall` does.
  switch (subType) {
    case None:
    case Track:
      return TypeOf<AmmoMissileBehaviour>();
    case Cluster:
      return TypeOf<AmmoClusterMissileBehaviour>();
    // These three share one class, so whatever sets them apart has to come from the weapon's
    // record.
    case SelfDestruction:
    case Combustion:
    case Freezing:
      return TypeOf<AmmoSelfDestructionBehaviour>();
    case Bomb:
      return TypeOf<AmmoDropMissileBehaviour>();
    case Cluster2:
      return TypeOf<AmmoCluster2MissileBehaviour>();
    case Cluster3:
      return TypeOf<AmmoCluster3MissileBehaviour>();
    case Landmine:
      return TypeOf<AmmoLandmineMissileBehaviour>();
    case SubLandmine:
      return TypeOf<AmmoSubLandmineMissileBehaviour>();
    case BlackHole:
      return TypeOf<AmmoBlackHoleBehaviour>();
    case ShieldWall:
      break;
  }
  // A wrong subtype is logged but still flies as an ordinary missile. Subtype 10 is logged as
  // "ShieldWall", and 13, which is past the end of the enum, as "13".
  Log::Error("错误的导弹类型:{0}", subType == ShieldWall ? "ShieldWall" : std::to_string(weapon.SubType));
  return TypeOf<AmmoMissileBehaviour>();
}

// Null means that this type of weapon has no projectile. `GetAmmoAble` passes the null on, and
// `Rent` then gives the object back.
const TypeInfo* ProjectileClassOf(const JsonClass::Weapon& weapon) {
  switch (weapon.WeaponType()) {
    case WeaponType::Bullet:
      return &GetBulletType(weapon);
    case WeaponType::Laser:
      return &GetLaserType(weapon);
    case WeaponType::Missile:
      return &GetMissileType(weapon);
    default:
      return nullptr;
  }
}

/// Absent, with nothing left rented, unless the weapon selects a `Class`.
template <class Class>
Handle<Class> Rent(const JsonClass::Weapon& weapon, Vector3 position, Quaternion rotation) {
  const auto object = ResourcesLoader::RentGameObject(weapon.Path, position, rotation);
  if (!object) return nullptr;
  // The cast fails if the weapon selects a class other than `Class` or one derived from it, for
  // example when a claw is asked for but the record names another beam.
  const auto ammo = AmmoAble::GetAmmoAble(weapon, *object).As<Class>();
  // The object was already rented, so it must go back here, or it would be lost to the pool.
  if (!ammo) ResourcesLoader::ReturnGameObject(weapon.Path, object);
  return ammo;
}

}  // namespace

// Weapons may share a pooled object and yet need different classes, so the component left by the
// last flight is kept only if it fits. If the weapon selects no class, the object is left as it
// was.
Handle<AmmoAble> AmmoAble::GetAmmoAble(const JsonClass::Weapon& weapon, SceneObject& object) {
  const TypeInfo* wanted = ProjectileClassOf(weapon);
  if (!wanted) return nullptr;
  const auto present = object.GetComponent<AmmoAble>();
  // The exact class is compared. A component of a derived class does not count as its base, since
  // it would fly differently.
  if (present && &TypeOf(*present) == wanted) return present;
  // The old component must be gone before the new one is added, or a lookup of `AmmoAble` on this
  // object could find the wrong one.
  if (present) present->DestroyNow();
  return object.AddComponent(*wanted).As<AmmoAble>();
}

Handle<AmmoAble> AmmoAble::Create(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                                  Vector3 position, Quaternion rotation, WeaponBehaviour* weaponBehaviour) {
  // A missing weapon or releaser gives null before anything is rented. A missing target is let
  // through to `Init`.
  const auto ammo = weapon && releaser ? Rent<AmmoAble>(*weapon, position, rotation) : nullptr;
  if (!ammo) return nullptr;
  ammo->Init(weapon, releaser, target, weaponBehaviour);

  const auto* mainTurret = dynamic_cast<MainTurretBehaviour*>(releaser);
  // A shot of the player's turret goes to the tapped point, while its skills keep the target they
  // were given. This has to follow `Init`, which prepares the projectile for the new flight.
  if (mainTurret && mainTurret->MainTurretInPlayerControl && !weapon->IsSkillWeapon) {
    ammo->SetTargetPosition(mainTurret->TargetPosition);
  }
  return ammo;
}

Handle<AmmoAble> AmmoAble::Create(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                                  const SceneObject* muzzle, WeaponBehaviour* weaponBehaviour) {
  // Unlike the weapon and the releaser, the muzzle is required, as the shot takes its place and
  // direction from it.
  const SceneObject& from = Require(muzzle, "the muzzle");
  return Create(weapon, releaser, target, from.Position(), from.Rotation(), weaponBehaviour);
}

// The list is a copy, so the loop is not upset if the caller's own list changes while projectiles
// are being made.
void AmmoAble::CreateMulti(const WeaponPtr& weapon, FightBehaviour* releaser,
                           std::vector<Handle<FightBehaviour>> targets, const SceneObject* muzzle,
                           WeaponBehaviour* weaponBehaviour) {
  for (FightBehaviour* target : targets) {
    // Targets that no longer exist are skipped, since `Create` would otherwise fire a shot without
    // a target.
    if (target) Create(weapon, releaser, target, muzzle, weaponBehaviour);
  }
}

Handle<AmmoClawLightningBehaviour> AmmoAble::CreateSecondaryClawLighting(
    const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target, const SceneObject* fork,
    WeaponBehaviour* weaponBehaviour, Vector3 targetPos) {
  // The weapon is not checked here and must not be null, unlike in `Create`.
  if (!releaser || !fork) return nullptr;
  const auto claw = Rent<AmmoClawLightningBehaviour>(*weapon, fork->Position(), fork->Rotation());
  // A secondary claw starts through `InitSecondary` with its own target position, and so bypasses
  // the player's aim that `Create` applies.
  if (claw) claw->InitSecondary(weapon, releaser, target, weaponBehaviour, targetPos);
  return claw;
}

}  // namespace game
