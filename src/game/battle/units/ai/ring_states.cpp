/*
 * Walks a unit from point to point round a ring, either as a patrol that ends when a living target
 * is found or as a circling attack that never ends by itself. On entry a state joins its ring
 * through JoinRing; its steps then call ChangeDestination, which moves on only after arrival. The
 * patrol also rejoins when the battle map changes. A holder that is no MonsterBehaviour gets no
 * walk.
 */
#include "game/battle/units/ai/ring_states.h"

#include "engine/navigation/nav_agent.h"
#include "game/battle/units/heroes/individual_hero_behaviour.h"
#include "game/config/combat/monster.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"

namespace game {

RingWalkState::RingWalkState() {
  AnimatorState = game::AnimatorState::Move;
  IsMoveState = true;
}

void RingWalkState::JoinRing(float range, bool usePlayerBaseOffset) {
  m_Destinations = GetHoverPosition(*Holder, range, m_LastIndex, usePlayerBaseOffset);
  // ChangeDestination advances the index before using it, so step back one to begin at the chosen
  // point. From 0 this gives -1, and (-1 + 1) % kRingPoints is 0 again.
  --m_LastIndex;
  ChangeDestination();
}

void RingWalkState::ChangeDestination() {
  constexpr float kArrivalDistance = 2;
  const NavAgent& agent = *m_MonsterBehaviour->Agent;
  const bool isUnderWay = agent.IsPathPending() || agent.RemainingDistance() > kArrivalDistance;
  // Zero stands for no destination yet. On a rejoin in mid-walk the old leg is finished first, and
  // the new ring begins on arrival.
  if (m_LastDestination != kZero && isUnderWay) return;
  m_LastIndex = (m_LastIndex + 1) % kRingPoints;
  m_LastDestination = m_Destinations[m_LastIndex];
  m_MonsterBehaviour->ChangeDestination(m_LastDestination);
}

void PatrolState::OnEnter(AIBehaviour* holder) {
  RingWalkState::OnEnter(holder);
  m_RegularIndex = Holder.As<IndividualHeroBehaviour>() ? 0 : 1;
  m_PatrolRange = Setting::Instance()->GetRealMagRangByIndex(m_RegularIndex);
  m_MonsterBehaviour = HolderAs<MonsterBehaviour>();
  if (!m_MonsterBehaviour) return;
  m_MonsterBehaviour->StartWalking();
  m_MonsterBehaviour->Agent->AvoidancePriority = m_MonsterBehaviour->Monster->Priority;
  InitChangeDestination();
  Messenger::AddListener(EGameEvent::E_BattleMapChange, this, &PatrolState::InitChangeDestination);
}

void PatrolState::InitChangeDestination() { JoinRing(m_PatrolRange, false); }

AIStatePtr PatrolState::OnStep() {
  constexpr float kAhead = 10;
  // The search comes first, so that a holder without a MonsterBehaviour can still leave for its
  // move state.
  Holder->SetTarget(FindTarget());
  if (!Holder->TargetIsNullOrDie()) return Holder->GetMoveState();
  if (!m_MonsterBehaviour) return Stay();
  Holder->WeaponRotate(Holder->Position() + Holder->Owner()->Forward() * kAhead);
  m_MonsterBehaviour->SetPace();
  ChangeDestination();
  return Stay();
}

void PatrolState::OnExit() {
  RingWalkState::OnExit();
  Messenger::RemoveListener(EGameEvent::E_BattleMapChange, this, &PatrolState::InitChangeDestination);
}

void RotateWithTargetState::OnEnter(AIBehaviour* holder) {
  RingWalkState::OnEnter(holder);
  m_MonsterBehaviour = HolderAs<MonsterBehaviour>();
  if (!m_MonsterBehaviour) return;
  Holder->SetKinematic(true);
  Holder->ControlAtkAnimationListenner(true);
  m_MonsterBehaviour->Agent->AutoBraking = false;
  m_MonsterBehaviour->StartWalking();
  JoinRing(Fightable->Range, true);
}

bool RotateWithTargetState::CanKeepTarget() const {
  if (Holder->TargetIsNullOrDie()) return false;
  const float dis = Holder->DistanceToTarget();
  return Fightable->InAtkRange(dis) && Fightable->InAlert(Holder->Target, dis);
}

AIStatePtr RotateWithTargetState::OnStep() {
  if (!m_MonsterBehaviour) return Stay();
  Holder->BattleTimeScaleChange();
  if (!CanKeepTarget()) Holder->SetTarget(FindTarget(FindTargetType::UseAtkRange));
  // This also skips ChangeDestination: the unit may finish its present leg, but gets no next point
  // until it has a target.
  if (!Holder->Target) {
    Holder->StopFire();
    return Stay();
  }
  Holder->WeaponRotate(Holder->Target->Center());
  ChangeDestination();
  Holder->AllowFire(Holder->InAtkRange(Holder->Target));
  return Stay();
}

void RotateWithTargetState::OnExit() {
  RingWalkState::OnExit();
  Holder->ControlAtkAnimationListenner(false);
}

}  // namespace game
