/*
 * Drives a unit towards its target until it may attack, loses the target or gives up. MoveState's
 * step checks alert range, then attack range, and then calls FindWay and MoveAndRotate, which
 * derived states fill in. MonsterMoveState has a step of its own, which adds a time limit, a
 * line-of-fire test and a way round obstacles. The states derived from it reuse that step and
 * alter parts of it, such as the pace, the firing or where to walk.
 */
#include "game/battle/units/ai/move_states.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/buffs/battle_buff_mgr.h"
#include "game/battle/scene/buffs/self_destruction_buff.h"
#include "game/battle/units/aircraft_behaviour.h"
#include "game/battle/units/monster_behaviour.h"
#include "game/config/combat/monster.h"
#include "game/core/setting.h"

namespace game {

MoveState::MoveState() {
  AnimatorState = game::AnimatorState::Move;
  IsMoveState = true;
}

AIStatePtr MoveState::OnStep() {
  const auto dis = CheckInAlertRange();
  if (!dis) return Holder->GetNoTargetState();
  // The offset makes this stricter than AtkState's own test: with a range of 10 the attack starts
  // at 9.7 but holds to 10, so a small shift does not send the unit to and fro between the two.
  if (Fightable->InAtkRange(*dis + rangeOffset)) return Holder->GetAtkState();
  FindWay();
  MoveAndRotate();
  return Stay();
}

bool MoveState::IsAttackingTheBase() const { return Holder->IsAttacker() && Holder->Target == PlayerBase(); }

std::optional<float> MoveState::DistanceIfInAlert() const {
  if (Holder->TargetIsNullOrDie()) return std::nullopt;
  const float dis = Holder->DistanceToTarget();
  return Fightable->InAlert(Holder->Target, dis) ? std::optional(dis) : std::nullopt;
}

std::optional<float> MoveState::CheckInAlertRange() {
  // Looks again only while bound for the base, so a unit already after another target keeps it.
  if (IsAttackingTheBase()) Holder->SetTarget(FindTarget());
  return DistanceIfInAlert();
}

void MoveState::OnExit() {
  HasTargetState::OnExit();
  Holder->StopMove();
}

void AircraftMoveState::OnEnter(AIBehaviour* holder) {
  MoveState::OnEnter(holder);
  m_AircraftBehaviour = HolderAs<AircraftBehaviour>();
  // IdleState leaves the body kinematic, and forces do not move such a body.
  if (m_AircraftBehaviour) Holder->Rigidbody->SetKinematic(false);
}

void AircraftMoveState::MoveAndRotate() {
  if (!m_AircraftBehaviour) return;
  // Taking its own height for the target's keeps the aircraft level as it turns.
  Holder->RotateTo(WithHeight(Holder->Target->Position(), Holder->Position().y));
  m_AircraftBehaviour->KeepMove(false);
}

void MonsterMoveState::OnEnter(AIBehaviour* holder) {
  MoveState::OnEnter(holder);
  m_MonsterBehaviour = HolderAs<MonsterBehaviour>();
  if (!m_MonsterBehaviour) return;
  m_MonsterBehaviour->StartWalking();
  if (Holder->Target) HeadForTarget();
  m_MonsterBehaviour->Agent->AvoidancePriority = m_MonsterBehaviour->Monster->Priority;
  // Drawn anew on each entry, so units that set off together tend not to test their lines of fire
  // on the same step.
  m_CheckInterval = Random::Range(7, 10);
  m_time = Setting::Instance()->LeaveCombatTime;
}

void MonsterMoveState::HeadForTarget() {
  m_LastTargetPosition = Holder->Target->GetClosestPoint(Holder->Position());
  m_MonsterBehaviour->ChangeDestination(m_LastTargetPosition);
}

void MonsterMoveState::FindTargetOnTargetDie() {
  MoveState::FindTargetOnTargetDie();
  // The walk follows the last destination sent, not Holder->Target, so a new target needs a new
  // one.
  if (m_MonsterBehaviour && !Holder->TargetIsNullOrDie()) HeadForTarget();
}

AIStatePtr MonsterMoveState::OnStep() {
  if (!m_MonsterBehaviour) return Holder->GetNoTargetState();
  if (!Holder->IsAttacker()) {
    m_time -= BattleSceneBehaviour::FixedDeltaTime();
    if (m_time <= 0) return Holder->GetNoTargetState();
  }
  // Move returns null only with a living target, which FindWay relies on when it uses
  // Holder->Target.
  if (AIStatePtr next = Move()) return next;
  FindWay();
  return Stay();
}

AIStatePtr MonsterMoveState::Move() {
  const auto alertDistance = CheckInAlertRange();
  if (!alertDistance) return Holder->GetNoTargetState();
  const float dis = *alertDistance + rangeOffset;
  // The order matters: steps are counted only within range, and the line of fire is tested only
  // when the count is full.
  if (Fightable->InAtkRange(dis) && IsLineOfFireTestDue() && Holder->CheckCanAttackTarget(dis)) {
    return Holder->GetAtkState();
  }
  m_MonsterBehaviour->SetPace();
  Holder->WeaponRotate(Holder->Target->Center());
  return m_MonsterBehaviour->CheckStuck() ? Holder->GetNoTargetState() : nullptr;
}

bool MonsterMoveState::IsLineOfFireTestDue() {
  // A sped-up step stands for several, or a defender would give up its chase before the first test.
  m_StepCount += std::max(1, ToInt(BattleSceneBehaviour::TimeScale()));
  // With an interval of 7, normal speed tests on the seventh step. At a time scale of 2 the count
  // runs 2, 4, 6, 8, and the fourth step tests.
  if (m_StepCount < m_CheckInterval) return false;
  m_StepCount = 0;
  return true;
}

std::optional<float> MonsterMoveState::CheckInAlertRange() {
  if (IsAttackingTheBase()) Holder->SetTarget(FindTargetOrBase());
  return DistanceIfInAlert();
}

void MonsterMoveState::FindWay() {
  constexpr float kMinProgress = 0.5f;
  constexpr float kSamePoint = 0.01f;
  // Progress is measured from the last noted position, not from step to step, so jostling on the
  // spot still counts as being held up.
  if (Distance(Holder->Center(), m_LastPosition) >= kMinProgress) {
    m_LastPosition = Holder->Center();
    CurretTime = 0;
    return;
  }
  CurretTime += BattleSceneBehaviour::FixedDeltaTime();
  if (CurretTime <= CheckTime) return;
  CurretTime = 0;
  const Vector3 farSide = Holder->Target->GetFarPoint(Holder->Center());
  if (Distance(farSide, m_LastTargetPosition) <= kSamePoint) return;
  m_LastTargetPosition = farSide;
  m_MonsterBehaviour->ChangeDestination(farSide);
}

AIStatePtr DogRunAndAttackState::OnStep() {
  AIStatePtr next = MonsterMoveState::OnStep();
  Holder->AllowFire(Holder->DistanceToTarget() <= Fightable->RangeMax);
  return next;
}

void SelfDestructionMoveState::OnEnter(AIBehaviour* holder) {
  MonsterMoveState::OnEnter(holder);
  Fightable->Range = 0;
  m_CloseTime = Holder->GetAnimationLengthByName(AnimatorConstParameters::Close);
}

AIStatePtr SelfDestructionMoveState::OnStep() {
  // Resetting both clocks before the shared step keeps it from turning to the target's far side or
  // giving up the chase.
  CurretTime = 0;
  m_time = Setting::Instance()->LeaveCombatTime;
  CheckStuck();
  AIStatePtr next = MonsterMoveState::OnStep();
  if (next.get() != this) return next;

  if (!m_InAlert) {
    if (Holder->DistanceToTarget() <= Fightable->Alert) BeginFinalRun();
  } else if (m_CloseTime >= 0) {
    m_CloseTime -= BattleSceneBehaviour::FixedDeltaTime();
    // Has to follow the shared step, where Move sets the normal pace again. The unit stands until
    // the closing clip's length is used up, then runs on.
    m_MonsterBehaviour->SetPace(0);
  }
  return next;
}

void SelfDestructionMoveState::BeginFinalRun() {
  m_InAlert = true;
  Holder->SetAnimatorTrigger(AnimatorConstParameters::Close);
  Holder->SetAnimatorState(game::AnimatorState::None);
  if (const auto buff = Holder->GetBuff<SelfDestructionBuff>()) buff->AddAttribute();
}

void IndividualHeroMoveState::HeadForTarget() {
  // The target's direction from the origin, scaled to the radius: for a target at (30, 0, 40) and
  // a radius of 10 the hero goes to (6, 0, 8).
  m_dir = Normalized(Holder->Target->Position());
  m_MonsterBehaviour->ChangeDestination(m_dir * m_Range);
}

void IndividualHeroMoveState::FindWay() {
  if (Normalized(Holder->Target->Position()) != m_dir) HeadForTarget();
}

std::optional<float> IndividualHeroMoveState::CheckInAlertRange() {
  // Measured from the origin, not from the hero, as he may go round the circle: with radius 10 and
  // range 8, a target 18 out is kept and one 19 out is dropped.
  if (Holder->TargetIsNullOrDie() || Holder->Target->DistanceTo(kZero) > m_Range + Fightable->Range)
    return std::nullopt;
  return Holder->DistanceToTarget();
}

}  // namespace game
