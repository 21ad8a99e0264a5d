/// A unit that thinks and shoots: it runs a state machine, and owns weapon mounts, an animator and a rigid body.
#pragma once

#include <string_view>

#include "game/battle/units/animator_parameters.h"
#include "game/battle/units/fight_behaviour.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

namespace game {

class BornGroup;

class AIBehaviour : public FightBehaviour {
 public:
  // Set in the template, all optional.
  Handle<RigidBody> Rigidbody;
  Handle<SceneObject> AnimatorParent;
  /// Its children are the weapon mounts. It defaults to the child "Weapons".
  Handle<SceneObject> WeaponParent;
  /// Mounts that hang in different places.
  std::vector<Handle<SceneObject>> WeaponTransforms;

  // Found at creation.
  Handle<engine::Animator> Animator;
  bool HasAnimator = false;
  float OriginAnimatorSpeed = 1;
  bool HaveLandAnimation = false;
  float LandAnimationLength = 0;
  /// The unit dies through a death state, and credits no killer.
  bool HaveDeathAnimation = false;

  /// Change it through `SwithState`. A dead unit keeps its last one.
  AIStatePtr AIState;
  std::shared_ptr<game::BornGroup> BornGroup;
  /// For weapons that fire at several targets.
  Handle<FightBehaviour> LastTarget;
  std::vector<Handle<FightBehaviour>> LastTargetList;
  std::vector<Handle<FightBehaviour>> TargetList;

  static void Describe(Type<AIBehaviour>& type);

  void BattleInit(FightablePtr fightable, game::BattleCamp battleCamp) override;
  void InitWeapons() override;
  void C_FixedUpdate() override;
  void OnAmmoHit(HitEvent hitEvent) override;
  bool CanBeFind(bool ignoreBattleRange = false) const override;
  bool CheckDie() override;
  void DieHandler() override;
  void ExplodeSelf() override;
  virtual void BattleTimeScaleChange();

  // The state machine.
  virtual void RunAIState();
  /// False for the present state, and for any way out of a death state.
  virtual bool SwithState(AIStatePtr state);
  virtual AIStatePtr GetBornState();
  virtual AIStatePtr GetNoTargetState();
  /// The present state, when it is a T.
  template <class T>
  T* StateAs() const {
    return dynamic_cast<T*>(AIState.get());
  }
  bool IsBeingBorn() const;
  /// The landing clip has ended.
  void LandEnd();

  // Moving and aiming.
  virtual void StopMove() {}
  /// Gravity goes on as the body is freed, and off as it is held.
  void SetKinematic(bool value);
  /// One step of turning at `speed` degrees a second, 0 being the record's. True when that finished the turn.
  virtual bool RotateTo(Vector3 targetPosition, float speed = 0);
  void LerpRotateTo(Vector3 targetPosition, float speed);
  virtual void WeaponRotate(Vector3 /*targetPosition*/) {}
  virtual bool InAtkAngle(Vector3 /*position*/) { return true; }
  virtual bool IsAimedAtPosition(Vector3 targetPosition) const;
  virtual bool IsAimedAtTarget() const;

  // Firing.
  virtual void StartFire();
  virtual void StopFire();
  void AllowFire(bool allow) { allow ? StartFire() : StopFire(); }
  /// Lets the weapons' shots play the attack animation, or ends that.
  virtual void ControlAtkAnimationListenner(bool add);
  virtual void OnFire(int weaponIndex);
  virtual void OnLaserFireEnd();

  // These are harmless without an animator.
  void SetAnimatorState(AnimatorState state);
  void SetAnimatorTrigger(std::string_view name);
  float GetAnimationLengthByName(std::string_view animationName) const;

 protected:
  void OnCreated() override;
  void OnLeaveBattle() override;
  /// Between the battle entry and the first state.
  virtual void InitBeforeInitAI() {}

  /// Whether the centre anchor faces within `degrees` of a direction.
  bool Faces(Vector3 direction, float degrees) const;
  void ListenToShots(WeaponBehaviour& weapon, bool add);
  void ListenToShotsAndBeamEnd(WeaponBehaviour& weapon, bool add);

  bool m_CanFire = false;
  /// `RotateTo` keeps the unit level.
  bool m_ForceLocalXAngleToZero = true;

 private:
  std::vector<Handle<SceneObject>> FindWeaponMounts();
};

/// The Euler yaw, in [0, 360), of the shortest turn from one direction to another.
inline float YawBetween(Vector3 from, Vector3 to) { return EulerAngles(FromToRotation(from, to)).y; }
/// Turns an object's forward towards a direction by at most `step` degrees. True when that reached it.
bool TurnTowards(SceneObject& object, Vector3 direction, float step);
/// Turns it by a share of the way instead. Both leave it as it is for a direction of zero.
void LerpTowards(SceneObject& object, Vector3 direction, float share);

}  // namespace game
