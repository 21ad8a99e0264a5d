/// The states of a guard, who leaves his post only to fight.
#pragma once

#include "game/battle/units/ai/idle_states.h"

namespace game {

class MonsterBehaviour;

/// A guard does not fall: he runs out of the gate at once.
class DefendMonsterBornState : public BornState {
  AIStatePtr OnStep() override;
};

/// Walks to his post, and turns to face outward.
class DefendMoveState : public AIState {
 public:
  /// Just after his birth he hurries.
  explicit DefendMoveState(bool born = false);
  void OnEnter(AIBehaviour* holder) override;

 private:
  AIStatePtr OnStep() override;

  Handle<MonsterBehaviour> m_MonsterBehaviour;
  bool m_Born;
};

class DefendIdlesState : public IdleState {
  AIStatePtr OnStep() override;
};

}  // namespace game
