/*
 * Flies attack runs by switching between two phases on m_MoveToAlert. Attack steers at the target
 * and fires within range; the end of the first weapon's burst calls OnShutEnd, which starts
 * BreakAway, and that lasts until the distance exceeds ReturnDistance. Both phases feed
 * m_RotateTime, which Bank turns into roll after the steering is done. The hero states reuse the
 * runs with a fixed aiming height.
 */
#include "game/battle/units/ai/shuttle_states.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/heroes/hero_aircraft_behaviour.h"
#include "game/config/combat/fightable.h"
#include "game/core/brevik_debug.h"

namespace game {

void ShuttleState::OnEnter(AIBehaviour* holder) {
  constexpr float kLowestStart = 10;
  constexpr float kRestartHeight = 200;
  AirState::OnEnter(holder);
  if (!m_AircraftBehaviour) return;
  if (!Holder->WeaponBehaviourList.empty()) {
    auto& onBurstEnd = Holder->WeaponBehaviourList.front()->OnShutEnd;
    // Earlier listeners are dropped, so entering again can't make one burst end call a handler
    // twice.
    onBurstEnd.Clear();
    onBurstEnd.Add(this, &ShuttleState::OnShutEnd);
  }
  if (Holder->Position().y < kLowestStart) Holder->Owner()->SetPosition(WithHeight(Holder->Position(), kRestartHeight));
}

void ShuttleState::OnExit() {
  AirState::OnExit();
  for (const auto& weapon : Holder->WeaponBehaviourList) weapon->OnShutEnd.Remove(this, &ShuttleState::OnShutEnd);
}

void ShuttleState::OnShutEnd() {
  constexpr Vector3 kClimbingTurn(1, 0.5f, 1);
  constexpr float kMinRunUp = 10;
  m_RandowTurnDirection = kClimbingTurn;
  if (Random::Range(0, 1000) > 500) m_RandowTurnDirection.x *= -1;
  m_MoveToAlert = true;
  // The way back starts at least kMinRunUp beyond firing range. With a range of 30 and an alert of
  // 60, it turns back somewhere between 40 and 60.
  ReturnDistance = Random::Range(Fightable->Range + kMinRunUp, Fightable->Alert);
}

AIStatePtr ShuttleState::OnStep() {
  constexpr float kCeiling = 40;
  FindTargetIfNone();
  const float yawBefore = Holder->Owner()->EulerAngles().y;
  const float distance = Holder->DistanceToTarget();
  m_MoveToAlert ? BreakAway(distance) : Attack(distance);
  // Taken as a point, its forward lies beside the origin, so this turns it down towards the base.
  if (Holder->Position().y > kCeiling) Holder->RotateTo(Holder->Owner()->Forward());
  // Bank must follow the steering: RotateTo sets the roll to zero, and the yaw comparison needs
  // the finished turn.
  Bank(Holder->Owner()->EulerAngles().y > yawBefore);
  m_AircraftBehaviour->KeepMove(false);
  return Stay();
}

void ShuttleState::BreakAway(float distance) {
  // Between Range and ReturnDistance it neither turns nor attacks, but flies straight on and
  // levels out.
  const bool isTurning = distance <= Fightable->Range;
  if (isTurning) {
    Holder->RotateTo(Holder->Position() + m_RandowTurnDirection);
  } else if (distance > ReturnDistance) {
    m_MoveToAlert = false;
  }
  SetAngluarSpeed(isTurning);
  Holder->StopFire();
}

void ShuttleState::Attack(float distance) {
  SetAngluarSpeed(!Holder->RotateTo(GetTargetPosition()));
  Holder->AllowFire(distance <= Fightable->Range);
}

void ShuttleState::Bank(bool yawGrew) {
  constexpr float kNearlyLevel = 0.1f;
  constexpr float kFullRoll = 45;
  constexpr float kLowestDive = 20;
  if (yawGrew != m_LastTurn) {
    SetAngluarSpeed(false);
    // The roll changes sides only when nearly level. At 0.1 it is 4.5 degrees, so the swap jumps
    // by 9 at most, not by 90.
    if (m_RotateTime <= kNearlyLevel) m_LastTurn = yawGrew;
  }
  Vector3 angles = Holder->Owner()->EulerAngles();
  // Euler angles run from 0 to 360, so 10 is nose down, while 350 is 10 degrees nose up and is
  // left alone.
  const bool isNoseDown = angles.x > 0 && angles.x < 180;
  if (isNoseDown && Holder->Position().y < kLowestDive) angles.x = 0;
  angles.z = (m_LastTurn ? -kFullRoll : kFullRoll) * m_RotateTime;
  Holder->Owner()->SetEulerAngles(angles);
}

void ShuttleState::SetAngluarSpeed(bool add) {
  const float step = BattleSceneBehaviour::FixedDeltaTime();
  m_RotateTime = Clamp(m_RotateTime + (add ? step : -step), 0, ShuttleRotateTime);
}

Vector3 ShuttleState::GetTargetPosition() const {
  if (!Holder->TargetIsNullOrDie()) return Holder->Target->AircraftTargetTransform->Position();
  BrevikDebug::Log(" holder is null");
  const FightBehaviour* base = PlayerBase();
  return base ? base->AircraftTargetTransform->Position() : kZero;
}

void HeroShuttleState::OnEnter(AIBehaviour* holder) {
  ShuttleState::OnEnter(holder);
  m_FlyHeight = ScatteredFlyHeight(*Fightable);
}

Vector3 HeroShuttleState::GetTargetPosition() const {
  return WithHeight(ShuttleState::GetTargetPosition(), m_FlyHeight);
}

HeroAirMoveState::HeroAirMoveState() {
  AnimatorState = game::AnimatorState::Move;
  IsMoveState = true;
}

void HeroAirMoveState::OnEnter(AIBehaviour* holder) {
  HeroShuttleState::OnEnter(holder);
  // This replaces the scattered height that HeroShuttleState::OnEnter has just set, so it has to
  // come after it.
  m_FlyHeight = FlyHeight(*Fightable);
}

AIStatePtr HeroAirMoveState::OnStep() {
  FindTargetIfNone();
  if (Holder->TargetIsNullOrDie()) return Holder->GetNoTargetState();
  const auto hero = Holder.As<HeroAircraftBehaviour>();
  if (!hero || !hero->IsFlyToSkillTarget) return HeroShuttleState::OnStep();

  const Vector3 aim = WithHeight(Holder->Target->Center(), m_FlyHeight);
  hero->RotateTo(aim);
  hero->KeepMove(false);
  // The range is measured to the aim, which lies at flying height, and not to the target itself.
  hero->AllowFire(hero->DistanceTo(aim) <= Fightable->Range);
  return Stay();
}

void HeroAirMoveState::OnExit() {
  HeroShuttleState::OnExit();
  Holder->StopMove();
}

}  // namespace game
