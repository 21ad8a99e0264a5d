/// The missiles that split into children once their `RotateDelay` has run out.
#pragma once

#include "game/battle/units/projectiles/missiles.h"

namespace game {

/// Scatters its children over a disc around its point.
class AmmoClusterMissileBehaviour : public AmmoMissileBehaviour {
 protected:
  void Fire() override;
  /// Each index is asked once, in order.
  virtual Vector3 GetTargetPosition(int index);
  virtual Handle<AmmoAble> CreateAmmo(const WeaponPtr& weapon, Vector3 targetPos);
  virtual bool HasChildAt(int /*index*/) const { return true; }

 private:
  void CreateAmmos();
};

/// Lays a carpet of rows ahead of itself, to the left of its path.
class AmmoCluster2MissileBehaviour : public AmmoClusterMissileBehaviour {
 protected:
  Vector3 GetTargetPosition(int index) override;
  Handle<AmmoAble> CreateAmmo(const WeaponPtr& weapon, Vector3 targetPos) override;
};

/// Lays rings around itself, each of five more than the last.
class AmmoCluster3MissileBehaviour : public AmmoCluster2MissileBehaviour {
 public:
  void Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
            WeaponBehaviour* weaponBehaviour) override;

 private:
  Vector3 GetTargetPosition(int index) override;

  static constexpr int kRingGrowth = 5;

  int m_LastFloor = 1;  ///< The ring being filled.
  int m_LastCount = 0;  ///< The children up to its end.
};

/// Waits unseen at the point aimed at, and lays a checkerboard of mines.
class AmmoLandmineMissileBehaviour : public AmmoClusterMissileBehaviour {
 public:
  void Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
            WeaponBehaviour* weaponBehaviour) override;
  void SetTargetPosition(Vector3 position) override;
  void OnTriggerEnter(Collider& /*other*/) override {}

 private:
  void MoveAndRotate() override;
  Vector3 GetTargetPosition(int index) override;
  bool HasChildAt(int index) const override { return index % 2 == 1; }

  // The field's axes. It faces away from the base.
  Vector3 m_Forward;
  Vector3 m_Right;
};

}  // namespace game
