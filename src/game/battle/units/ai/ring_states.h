/// The states in which a unit walks round the base.
#pragma once

#include "game/battle/units/ai/ai_state.h"

namespace game {

class MonsterBehaviour;

/// Walks the points of a ring in order, beginning with the nearest.
class RingWalkState : public AIState {
 protected:
  RingWalkState();
  void JoinRing(float range, bool usePlayerBaseOffset);
  /// Heads for the next point once the last one is near.
  void ChangeDestination();

  Handle<MonsterBehaviour> m_MonsterBehaviour;

 private:
  Ring m_Destinations;
  Vector3 m_LastDestination;
  int m_LastIndex = 0;
};

/// A ground hero without a target.
class PatrolState : public RingWalkState {
 public:
  void OnEnter(AIBehaviour* holder) override;
  void OnExit() override;

 private:
  AIStatePtr OnStep() override;
  void InitChangeDestination();

  float m_PatrolRange = 0;
};

/// Circles at its attack range, firing at whatever that reaches. It never hands over.
class RotateWithTargetState : public RingWalkState {
 public:
  void OnEnter(AIBehaviour* holder) override;
  void OnExit() override;

 private:
  AIStatePtr OnStep() override;
  bool CanKeepTarget() const;
};

/// The same circling, under the name of the tank bosses.
class TankBossState : public RotateWithTargetState {};

}  // namespace game
