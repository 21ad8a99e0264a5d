/// The bodies that explode at a point, or on what they touch before it.
#pragma once

#include "game/battle/units/projectiles/ammo_trigger_behaviour.h"

namespace game {

/// Flies straight for the weapon's `RotateDelay`, and then steers.
class AmmoMissileBehaviour : public AmmoTriggerBehaviour {
 public:
  Vector3 TargetPosition;
  /// Its number in a skill's volley, from 1. The skill sets it after `Create`.
  int Index = 0;

  void Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
            WeaponBehaviour* weaponBehaviour) override;
  void SetTargetPosition(Vector3 position) override { TargetPosition = position; }

  /// Null for an empty list.
  static FightBehaviour* GetRandomFromList(const std::vector<Handle<FightBehaviour>>& units);

 protected:
  /// Only chooses `TargetPosition`.
  void SetPositionAndRotation() override;
  void Fire() override;
  void OnStopFire() override;
  /// True ends the step.
  virtual bool CheckArriveAtDestination();
  virtual void MoveAndRotate();

  void Move() { Advance(Step); }
  /// The effect and the splash, where the missile is.
  void Explode();
  void RangeHit();
  /// The nearest walkable point.
  static std::optional<Vector3> SampleGround(Vector3 position);

  float m_RotateDelay = 0;

 private:
  Handle<SceneObject> m_TargetTrans;
  float m_AngularSpeed = 0;  ///< The share of the remaining turn that is made in a second.
  bool m_IsTracking = false;
};

/// A bomb: it never turns.
class AmmoDropMissileBehaviour : public AmmoMissileBehaviour {
  void MoveAndRotate() override { Move(); }
};

/// A mine: it lies nose up until an enemy touches it or the battle is cleared.
class AmmoSubLandmineMissileBehaviour : public AmmoMissileBehaviour {
 public:
  void Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
            WeaponBehaviour* weaponBehaviour) override;
  void SetTargetPosition(Vector3 position) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  bool CanFire() const override { return true; }
  void Fire() override {}
  void InitBoxColider() override;
  void SetBoxColiderSize() override {}
};

}  // namespace game
