/// The states in which a unit heads for its target.
#pragma once

#include "game/battle/units/ai/ai_state.h"

namespace game {

class AircraftBehaviour;
class MonsterBehaviour;

class MoveState : public HasTargetState {
 public:
  /// A unit goes this much nearer than its range needs.
  static constexpr float rangeOffset = 0.3f;

  void OnExit() override;

 protected:
  MoveState();
  AIStatePtr OnStep() override;
  virtual void FindWay() {}
  virtual void MoveAndRotate() {}
  /// The distance to the target, while that lives and is in alert range.
  virtual std::optional<float> CheckInAlertRange();

  bool IsAttackingTheBase() const;
  std::optional<float> DistanceIfInAlert() const;
};

class AircraftMoveState : public MoveState {
 public:
  void OnEnter(AIBehaviour* holder) override;

 private:
  void MoveAndRotate() override;

  Handle<AircraftBehaviour> m_AircraftBehaviour;
};

/// Walks, and goes round what holds it up.
class MonsterMoveState : public MoveState {
 public:
  /// Seconds without progress before it tries the target's far side.
  static constexpr float CheckTime = 0.5f;

  void OnEnter(AIBehaviour* holder) override;

 protected:
  AIStatePtr OnStep() override;
  void FindWay() override;
  std::optional<float> CheckInAlertRange() override;
  void FindTargetOnTargetDie() override;
  virtual void HeadForTarget();

  Handle<MonsterBehaviour> m_MonsterBehaviour;
  float CurretTime = 0;  ///< Seconds without progress.
  float m_time = 0;      ///< Seconds until a defender gives up its chase.

 private:
  /// The next state; null to go on.
  AIStatePtr Move();
  /// Counts a step within range; true every seventh to ninth.
  bool IsLineOfFireTestDue();

  Vector3 m_LastPosition;
  Vector3 m_LastTargetPosition;
  int m_StepCount = 0;
  int m_CheckInterval = 1;
};

/// Fires on the run.
class DogRunAndAttackState : public MonsterMoveState {
 public:
  DogRunAndAttackState() { AnimatorState = game::AnimatorState::MoveAndAtk; }

 private:
  AIStatePtr OnStep() override;
};

/// Runs into its target, after stopping once to close up. The explosion is its buff's.
class SelfDestructionMoveState : public MonsterMoveState {
 public:
  void OnEnter(AIBehaviour* holder) override;

 private:
  AIStatePtr OnStep() override;
  void BeginFinalRun();

  bool m_InAlert = false;
  float m_CloseTime = 0;
};

/// Keeps to a circle round the base, on the target's side of it.
class IndividualHeroMoveState : public MonsterMoveState {
 public:
  explicit IndividualHeroMoveState(float range) : m_Range(range) {}

 private:
  void HeadForTarget() override;
  void FindWay() override;
  std::optional<float> CheckInAlertRange() override;

  float m_Range;
  Vector3 m_dir;
};

}  // namespace game
