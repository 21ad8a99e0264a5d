/// The shots that fly straight.
#pragma once

#include "game/battle/units/projectiles/ammo_trigger_behaviour.h"

namespace game {

class AmmoBulletBehaviour : public AmmoTriggerBehaviour {
 public:
  void SetTargetPosition(Vector3 position) override;
  void C_FixedUpdate() override;

 protected:
  void SetPositionAndRotation() override;
};

/// Appears just above a point of the ground, and bursts there.
class AmmoArriveBulletBehaviour : public AmmoBulletBehaviour {
 public:
  void SetTargetPosition(Vector3 position) override;
  void C_FixedUpdate() override;

 private:
  Vector3 m_TargetPos;
};

/// Flies along the muzzle, wherever the target is.
class AmmoStrafeBulletBehaviour : public AmmoBulletBehaviour {
  void SetPositionAndRotation() override {}
};

}  // namespace game
