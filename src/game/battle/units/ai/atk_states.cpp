/*
 * Keeps a standing unit aimed and firing, and hands it back to moving or idling when its target
 * slips away. AtkState names the next state from its step, while the turret and pillbox states
 * stay for good and look for a new target themselves. AtkState and TurretState switch the attack
 * animation listener on as they enter and off as they leave, so both calls must run.
 */
#include "game/battle/units/ai/atk_states.h"

#include "game/battle/units/turret_behaviour.h"
#include "game/config/combat/fightable.h"

namespace game {
namespace {

/// Within the unit's attack range, and within its firing arc.
bool CanReachTarget(AIBehaviour& unit) {
  return unit.InAtkRange(unit.Target) && unit.InAtkAngle(unit.Target->Center());
}

}  // namespace

void AtkState::OnEnter(AIBehaviour* holder) {
  HasTargetState::OnEnter(holder);
  Holder->ControlAtkAnimationListenner(true);
  Holder->StopMove();
}

AIStatePtr AtkState::OnStep() {
  const float dis = Holder->DistanceToTarget();
  // Alert range comes first: beyond it the target is given up, while inside it one out of reach or
  // out of the line of fire is pursued.
  if (!Fightable->InAlert(Holder->Target, dis)) return Holder->GetNoTargetState();
  if (!Fightable->InAtkRange(dis) || !HasLineOfFire(dis)) return Holder->GetMoveState();

  const Vector3 aim = Holder->Target->Center();
  Holder->RotateTo(aim);
  Holder->WeaponRotate(aim);
  Holder->AllowFire(Holder->IsAimedAtTarget());
  Holder->StopMove();
  return Stay();
}

bool AtkState::HasLineOfFire(float dis) {
  constexpr float kMinSquaredMove = 0.01f;
  const Vector3 own = Holder->Center();
  const Vector3 target = Holder->Target->Center();
  // Squares are summed from the last passed test, so slow drift adds up. Moves of 0.08 and 0.05
  // give 0.0089 and skip the test; 0.08 each gives 0.0128 and repeats it.
  if (LengthSquared(own - m_LastPosition) + LengthSquared(target - m_TargetLastPosition) <= kMinSquaredMove)
    return true;
  if (!Holder->CheckCanAttackTarget(dis)) return false;
  m_LastPosition = own;
  m_TargetLastPosition = target;
  return true;
}

void AtkState::OnExit() {
  HasTargetState::OnExit();
  Holder->StopFire();
  m_IsAttackEnded = false;
  Holder->ControlAtkAnimationListenner(false);
}

void TurretState::OnEnter(AIBehaviour* holder) {
  AIState::OnEnter(holder);
  Holder->ControlAtkAnimationListenner(true);
  m_TurretBehaviour = HolderAs<TurretBehaviour>();
}

AIStatePtr TurretState::OnStep() {
  if (m_TurretBehaviour) SingleTargetStep(*m_TurretBehaviour);
  return Stay();
}

void TurretState::SingleTargetStep(TurretBehaviour& turret) {
  constexpr float kFarAhead = 1000;
  if (turret.TargetIsNullOrDie() || !(turret.MainTurretInPlayerControl || CanReachTarget(turret))) {
    turret.SetTarget(FindTarget(FindTargetType::UseAtkRange));
  }
  if (turret.TargetIsNullOrDie()) {
    // The point lies ahead of the turret's own position, so it ends up facing the way its owner
    // does.
    if (turret.CanRecoverRotation) turret.RotateTo(turret.Position() + turret.Owner()->Forward() * kFarAhead);
    return turret.StopFire();
  }
  turret.RotateTo(turret.Target->Center());
  const bool isInRange = turret.MainTurretInPlayerControl || turret.InAtkRange(turret.Target);
  turret.AllowFire(isInRange && turret.IsAimedAtTarget() && turret.CanFire());
}

void TurretState::OnExit() {
  Holder->ControlAtkAnimationListenner(false);
  AIState::OnExit();
}

AIStatePtr PillboxState::OnStep() {
  // Nothing here turns the pillbox, so a target that leaves its arc is replaced, not followed.
  if (Holder->TargetIsNullOrDie() || !CanReachTarget(*Holder))
    Holder->SetTarget(FindTarget(FindTargetType::UseAtkRange));
  Holder->AllowFire(!Holder->TargetIsNullOrDie());
  return Stay();
}

}  // namespace game
