/// The missiles that bring skills to a place, where a bodiless unit releases them.
#pragma once

#include "game/battle/units/projectiles/missiles.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace game {

class DUIAdapter;
class EmptyFightBehaviour;
class UIPlayTween;

/// Waits at its point for the weapon's life span, and then releases the skills. Its unit stops it when they have ended.
class AmmoSkillReleaseBehaviour : public AmmoMissileBehaviour {
 public:
  game::MissileSubType MissileSubType = game::MissileSubType::None;

  void Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
            WeaponBehaviour* weaponBehaviour) override;
  void OnTriggerEnter(Collider& /*other*/) override {}

 protected:
  bool CanFire() const override { return true; }
  bool CheckArriveAtDestination() override;
  void OnStopFire() override;
  virtual bool HasReachedItsPoint() const;
  virtual void FirstArrive();
  /// Each step from the arrival on, after the count-down.
  virtual void CheckTimeOver();

  /// Acts once in a flight.
  void ReleaseSkill();
  /// It releases its skills as it lands, and can be attacked.
  bool IsDecoy() const { return MissileSubType == game::MissileSubType::SelfDestruction; }

  float m_ExistTime = 0;
  Handle<EmptyFightBehaviour> m_EmptyFightBehaviour;

 private:
  void EnlistUnit(SceneObject& object);

  bool m_IsArrived = false;
  bool m_IsReleaseSkill = false;
};

/// Appears in the air over the point aimed at.
class AmmoBlackHoleBehaviour : public AmmoSkillReleaseBehaviour {
 public:
  void SetTargetPosition(Vector3 position) override;
};

/// Appears at the point aimed at. No weapon selects it.
class AmmoFreezingBehaviour : public AmmoSkillReleaseBehaviour {
 public:
  void SetTargetPosition(Vector3 position) override;
};

/// Lands, counts down and explodes.
class AmmoSelfDestructionBehaviour : public AmmoSkillReleaseBehaviour {
 public:
  /// Shows the count-down on the adapter's label.
  void BindTimeAdapter(DUIAdapter* adapter);

 private:
  void OnCreated() override;
  void OnStopFire() override;
  void SetBoxColiderSize() override;
  bool HasReachedItsPoint() const override { return Position().y <= TargetPosition.y; }
  void FirstArrive() override;
  void CheckTimeOver() override;
  void ShowCountdown();
  void SetOpen(bool open);

  Handle<Animator> m_Animator;
  Handle<DUIAdapter> m_TimeAdapter;
  Handle<UIPlayTween> m_UIPlayTween;
  Handle<Label> m_TimeText;
  int m_LastTime = 0;  ///< The whole seconds shown.
};

}  // namespace game
