/// The projectiles of laser weapons: a line from the muzzle, held for the weapon's life span.
#pragma once

#include "game/battle/units/projectiles/ammo_able.h"

namespace engine {
class LineRenderer;
class Material;
}  // namespace engine

namespace game {

class TurretBehaviour;

/// Follows its target, and hurts whatever is first in the way once every `HitCD`.
class AmmoLaserBehaviour : public AmmoAble {
 public:
  float LastHitTime = 0;  ///< On the battle clock.
  float RayMaxDistance = 0;
  Handle<engine::LineRenderer> LineRenderer;

  void Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
            WeaponBehaviour* weaponBehaviour) override;

 protected:
  void OnCreated() override;
  bool CanFire() const override;
  void Fire() override;
  void OnStopFire() override;
  virtual Vector3 GetRayDirction() const;
  /// Each step in which the beam touches something.
  virtual void SetLayer(const RayHit& hit);

  bool MountMayFire() const;
  /// Whether a hit is due. If so, the wait for the next one begins.
  bool TakeHitTurn();
  /// Null is a miss.
  void HitObject(const RayHit* hit);
  /// Draws the beam to what it touches, or far along the ray for null.
  void Reach(const Ray& ray, const RayHit* hit);
  void DrawTo(Vector3 end);
};

/// Its texture repeats once for each unit of length.
class AmmoBulletLaserBehaviour : public AmmoLaserBehaviour {
  void OnCreated() override;
  void SetLayer(const RayHit& hit) override;

  std::shared_ptr<Material> m_Material;
};

/// Points along the muzzle, and scorches the ground that it sweeps over.
class AmmoStrafeLaserBehaviour : public AmmoLaserBehaviour {
 public:
  void Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
            WeaponBehaviour* weaponBehaviour) override;

 private:
  bool CanFire() const override;
  void OnStopFire() override;
  Vector3 GetRayDirction() const override { return Owner()->Forward(); }
  void SetLayer(const RayHit& hit) override;

  Handle<TurretBehaviour> m_TurretBehaviour;
  /// It is this beam that keeps the turret from swinging back.
  bool m_HoldsTurret = false;
};

/// A thick beam that hurts everything along its length, shields or not.
class AmmoPenetrateLaserBehaviour : public AmmoLaserBehaviour {
 public:
  void Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
            WeaponBehaviour* weaponBehaviour) override;

 private:
  bool CanFire() const override;
  void Fire() override;
  Vector3 GetRayDirction() const override { return Owner()->Forward(); }

  float m_Range = 0;
};

}  // namespace game
