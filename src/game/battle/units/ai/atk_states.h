/// The states in which a unit stands and fires.
#pragma once

#include "game/battle/units/ai/ai_state.h"

namespace game {

class TurretBehaviour;

class AtkState : public HasTargetState {
 public:
  AtkState() { AnimatorState = game::AnimatorState::Atk; }
  void OnEnter(AIBehaviour* holder) override;
  void OnExit() override;

  /// A blow's clip has played to its end since the state was entered.
  bool IsAttackEnded() const { return m_IsAttackEnded; }
  void SetAttackEnded() { m_IsAttackEnded = true; }

 private:
  AIStatePtr OnStep() override;
  /// Tests only when one of the two has moved.
  bool HasLineOfFire(float dis);

  bool m_IsAttackEnded = false;
  Vector3 m_LastPosition;
  Vector3 m_TargetLastPosition;
};

/// A turret's only state.
class TurretState : public AIState {
 public:
  void OnEnter(AIBehaviour* holder) override;
  void OnExit() override;

 private:
  AIStatePtr OnStep() override;
  void SingleTargetStep(TurretBehaviour& turret);

  Handle<TurretBehaviour> m_TurretBehaviour;
};

class PillboxState : public AIState {
  AIStatePtr OnStep() override;
};

}  // namespace game
