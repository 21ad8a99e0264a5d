/// A turret on the base. It is never a target, and turns within the limits of its slot.
#pragma once

#include "game/battle/units/ai_behaviour.h"

namespace engine {
class KeyframeAnimation;
}

namespace game {

class TurretBaseBehaviour;

class TurretBehaviour : public AIBehaviour {
 public:
  /// The fixed frame from which yaw is measured. Without one the turret never turns, and is always aimed.
  Handle<SceneObject> Pivot;
  Handle<SceneObject> Yaw;
  Handle<SceneObject> Pitch;
  /// A part that takes the pitch `PitchValue` once the turret is born.
  Handle<SceneObject> PitchTrans;
  float PitchValue = 0;

  /// The result of the last turning step.
  bool IsAimedTarget = false;
  /// It swings back to rest when it has no target.
  bool CanRecoverRotation = true;
  /// It aims where the player tapped, whatever the slot's limits.
  bool MainTurretInPlayerControl = false;

  static void Describe(Type<TurretBehaviour>& type);
  /// Whether an angle lies on the arc that runs upward from A to B.
  static bool AngleBetween(float angle, float A, float B);
  /// Turns a part by at most `step` degrees; with `rotateX` it only tilts. True when that reached the direction.
  static bool Rotate(SceneObject& trans, Vector3 dir, float step, bool rotateX);

  void BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) override;
  void C_FixedUpdate() override;
  void BornOver();
  /// Takes over a record whose level or star has changed.
  virtual void RefreshData(std::shared_ptr<JsonClass::Turret> fightable);
  /// Shows the effect if the record's level has changed.
  void PlayLevelUpEffect();

  void SetHaveHPSlider() override { HaveHPSlider = false; }
  void OnAmmoHit(HitEvent hitEvent) override;
  void ExplodeSelf() override {}
  bool CanBeFind(bool /*ignoreBattleRange*/ = false) const override { return false; }
  AIStatePtr GetBornState() override;
  AIStatePtr GetNoTargetState() override { return GetBornState(); }

  bool RotateTo(Vector3 target, float speed = 0) override;
  bool InAtkAngle(Vector3 target) override;
  bool IsAimedAtPosition(Vector3 /*target*/) const override { return IgnoresAngle() || IsAimedTarget; }
  /// The yaw part stands within the slot's limits.
  bool CanFire() const;

 protected:
  void OnCreated() override;

 private:
  bool IgnoresAngle() const { return !Pivot || !Yaw; }
  bool InYawLimits(float yaw) const;
  bool TiltTo(Vector3 target, float step);
  Routine ShowLevelUpEffect();

  Handle<TurretBaseBehaviour> m_TurretBaseBehaviour;  ///< Without one there are no limits.
  Handle<KeyframeAnimation> m_BornAnimation;
  float m_BornTime = 0;
};

}  // namespace game
