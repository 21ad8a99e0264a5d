/*
 * Sends a guard to his post, stands him there and takes him off it when a target turns up. Birth
 * leads at once to DefendMoveState, which gives way to DefendIdlesState on arrival; that one goes
 * back if the guard is no longer at his post.
 */
#include "game/battle/units/ai/defend_states.h"

#include "game/battle/units/monster_behaviour.h"

namespace game {

AIStatePtr DefendMonsterBornState::OnStep() { return std::make_shared<DefendMoveState>(true); }

DefendMoveState::DefendMoveState(bool born) : m_Born(born) {
  AnimatorState = game::AnimatorState::Move;
  IsMoveState = true;
}

void DefendMoveState::OnEnter(AIBehaviour* holder) {
  AIState::OnEnter(holder);
  m_MonsterBehaviour = HolderAs<MonsterBehaviour>();
  if (!m_MonsterBehaviour) return;
  m_MonsterBehaviour->StartWalking();
  m_MonsterBehaviour->ChangeDestination(m_MonsterBehaviour->DefendPosition);
}

AIStatePtr DefendMoveState::OnStep() {
  constexpr float kOutward = 1.1f;
  constexpr float kHurry = 7.5f;
  if (FightBehaviour* found = FindTargetOrBase()) {
    Holder->SetTarget(found);
    return Holder->GetMoveState();
  }
  if (!m_MonsterBehaviour) return Stay();

  const Vector3 post = m_MonsterBehaviour->DefendPosition;
  const bool hasArrived = Holder->DistanceTo(post) < MonsterBehaviour::kPostRadius;
  if (hasArrived) Holder->Owner()->SetPosition(post);
  // Scaling by 1.1 gives a point beyond the post as seen from the origin: (10, 0, 0) becomes (11,
  // 0, 0). Snapping to the post first keeps that point ahead of him.
  const bool facesOutward = Holder->RotateTo(post * kOutward);
  if (hasArrived && facesOutward) return std::make_shared<DefendIdlesState>();
  m_MonsterBehaviour->SetPace(m_Born ? kHurry : 1);
  return Stay();
}

AIStatePtr DefendIdlesState::OnStep() {
  const auto* guard = HolderAs<MonsterBehaviour>();
  if (guard && !guard->CheckInDefendPosition()) return std::make_shared<DefendMoveState>();
  return IdleState::OnStep();
}

}  // namespace game
