/// The base of every projectile: its making, life span, hits and return to the pool.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/physics.h"
#include "game/battle/scene/i_fight_info.h"
#include "game/config/records_fwd.h"
#include "game/core/prelude.h"

namespace game {

class AmmoClawLightningBehaviour;
class AudioAdapter;
class FightBehaviour;
class WeaponBehaviour;
struct HitEvent;

// A weapon's `SubType`, by its `AttackType`.
enum class BulletSubType { None, Shrapnel, Strafe, Arrive };
enum class LaserSubType { None, BulletLaser, Strafe, ClawLightning, Muiti, Penetrate, ChainLightning2 };
enum class MissileSubType {
  None,
  Track,
  Cluster,
  SelfDestruction,
  Combustion,
  Bomb,
  Cluster2,
  Cluster3,
  Landmine,
  SubLandmine,
  ShieldWall,
  BlackHole,
  Freezing,
};

/// A projectile is rented by `Create` and stepped until `StopFire`. Its object and component outlive the flight, and
/// what `Init` does not set is left over from the last one.
class AmmoAble : public Component, public IFightInfo {
 public:
  using WeaponPtr = std::shared_ptr<JsonClass::Weapon>;

  Handle<FightBehaviour> Target;
  Handle<FightBehaviour> Releaser;
  /// None for the projectiles of skills.
  Handle<WeaponBehaviour> Holder;
  WeaponPtr Weapon;
  bool IsActive = false;
  bool IsAttacker = false;
  float InitTime = 0;  ///< On the battle clock.
  /// What its queries may hit.
  LayerMask EnemyLayer = 0;
  Vector3 FirePos;

  // Making projectiles: ammo_factory.cpp. There is none without a releaser, a template or a class.

  static Handle<AmmoAble> Create(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                                 Vector3 position, Quaternion rotation, WeaponBehaviour* weaponBehaviour = nullptr);
  static Handle<AmmoAble> Create(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                                 const SceneObject* muzzle, WeaponBehaviour* weaponBehaviour = nullptr);
  /// One for each target.
  static void CreateMulti(const WeaponPtr& weapon, FightBehaviour* releaser,
                          std::vector<Handle<FightBehaviour>> targets, const SceneObject* muzzle,
                          WeaponBehaviour* weaponBehaviour);
  static Handle<AmmoClawLightningBehaviour> CreateSecondaryClawLighting(const WeaponPtr& weapon,
                                                                        FightBehaviour* releaser,
                                                                        FightBehaviour* target, const SceneObject* fork,
                                                                        WeaponBehaviour* weaponBehaviour,
                                                                        Vector3 targetPos);
  /// Gives the object the class that the weapon selects, in place of any other.
  static Handle<AmmoAble> GetAmmoAble(const JsonClass::Weapon& weapon, SceneObject& object);

  // The flight.

  virtual void Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                    WeaponBehaviour* weaponBehaviour);
  /// Where to aim, for a shot at the ground. It comes after `Init`.
  virtual void SetTargetPosition(Vector3 /*position*/) {}
  void C_FixedUpdate() override;
  /// Ends the flight and returns the object. Harmless on a stopped projectile.
  void StopFire();
  game::WeaponType WeaponType() const;

  // Hits: ammo_hits.cpp.

  /// What the shots of a camp may hit.
  static LayerMask EnemyLayerOf(bool isAttacker);
  static std::optional<RayHit> RayCast(const Ray& ray, float range, LayerMask layerMask);
  static std::optional<RayHit> RayCast(const SceneObject& from, float range, LayerMask layerMask);
  /// A blow without a projectile: `hitObject`, if any, takes it in full, and the splash spreads around the weapon.
  static void RangeHit(FightBehaviour& releaser, const JsonClass::Weapon& weapon, const SceneObject& weaponTransform,
                       SceneObject* hitObject, Vector3 position, Quaternion rotation);
  /// Restarts the effect in `cache`, or rents one into it.
  static void StaticMakeHitEffect(const JsonClass::Weapon* weapon, bool hitTerrain, Handle<SceneObject>& cache,
                                  Vector3 worldPoint, Quaternion rotation);
  /// Shots pass through the shields of their own camp, and through those that they were fired from within.
  bool CanBeHited(const RayHit& hit) const;

 protected:
  /// While it holds the projectile is given `Fire` each step. The first time that it fails, the flight ends.
  virtual bool CanFire() const;
  virtual void Fire() {}
  virtual void SetPositionAndRotation() {}
  /// Once for each flight, before the object goes back to its pool.
  virtual void OnStopFire() {}
  void OnDestroyed() override;

  Vector3 Position() const { return Owner()->Position(); }
  template <class SubType>
  bool Is(SubType subType) const {
    return WeaponSubType() == static_cast<int>(subType);
  }
  /// The part of the target to aim at. Aircraft have one of their own.
  Handle<SceneObject> AimPoint() const;
  static const std::vector<Handle<FightBehaviour>>& EnemiesOf(bool isAttacker);
  static bool IsTerrain(const SceneObject& object);

  /// The first of `hits`, which come nearest first, that stops this shot.
  const RayHit* NearestHittable(std::span<const RayHit> hits) const;
  /// The weapon's full damage, buffs and push.
  HitEvent MakeHit(Vector3 point, Vector3 direction) const;
  /// Hurts the unit that the object belongs to and answers true, or else breaks it if it is scenery.
  static bool Strike(SceneObject& object, const HitEvent& hit, Vector3 breakPoint);
  /// Splash damage around the projectile, for all but `filterObj`.
  void OnHitRadius(const SceneObject* filterObj = nullptr) const;
  void MakeHitEffect(bool hitTerrain, Vector3 worldPoint, Quaternion rotation = kNoRotation);
  /// Puts the effects that a beam keeps out of sight.
  void ParkHitEffects();

  /// A beam keeps these through its flight. Those of other projectiles look after themselves.
  Handle<SceneObject> CacheHitEffect;
  Handle<SceneObject> CacheHitTerrainEffect;

 private:
  static FightBehaviour* GetRandomTarget(const JsonClass::Weapon& weapon, FightBehaviour* releaser,
                                         FightBehaviour* originTarget);
  static void OnHitRadius(FightBehaviour* releaser, bool isAttacker, const JsonClass::Weapon& weapon, Vector3 center,
                          const SceneObject* filterObj);

  int WeaponSubType() const;
  void InitFlySound();
  void ClearBattleScene() { StopFire(); }
  void LeaveBattle();
  void PlayKeptHitSound(Vector3 worldPoint);
  void ForgetExpiredTerrainEffect();
  void ReturnHitEffects();

  Handle<SceneObject> CacheHitTrail;
  Handle<AudioAdapter> m_FlySound;
  Handle<AudioAdapter> m_HitSound;
  float m_TerrainEffectRentTime = 0;  ///< Tells this rent of the effect from a later one.
};

}  // namespace game
