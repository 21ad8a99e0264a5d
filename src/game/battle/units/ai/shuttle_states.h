/// Strafing runs: an aircraft dives at its target, fires a burst, breaks away and comes round again.
#pragma once

#include "game/battle/units/ai/air_states.h"

namespace game {

class ShuttleState : public AirState {
 public:
  /// Seconds to bank fully.
  static constexpr float ShuttleRotateTime = 1;

  void OnEnter(AIBehaviour* holder) override;
  void OnExit() override;

 protected:
  AIStatePtr OnStep() override;
  virtual Vector3 GetTargetPosition() const;

 private:
  void OnShutEnd();
  void BreakAway(float distance);
  void Attack(float distance);
  void Bank(bool yawGrew);
  /// Banks further, or levels out.
  void SetAngluarSpeed(bool add);

  bool m_MoveToAlert = false;  ///< It is breaking away.
  Vector3 m_RandowTurnDirection;
  float ReturnDistance = 0;
  bool m_LastTurn = false;
  float m_RotateTime = 0;
};

/// Keeps its height instead of diving.
class HeroShuttleState : public ShuttleState {
 public:
  void OnEnter(AIBehaviour* holder) override;

 protected:
  Vector3 GetTargetPosition() const override;

  float m_FlyHeight = 0;
};

/// The flying hero with a target. While its skill is ready it flies straight at that.
class HeroAirMoveState : public HeroShuttleState {
 public:
  HeroAirMoveState();
  void OnEnter(AIBehaviour* holder) override;
  void OnExit() override;

 private:
  AIStatePtr OnStep() override;
};

}  // namespace game
