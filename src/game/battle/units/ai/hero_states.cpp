/*
 * Carries heroes and summons through what ordinary units do not do: a leap into the field, a pose
 * after a skill, following a releaser and a single burst. The pose ends by time and the leap by
 * height, in their own steps, while the burst ends through the weapon's event. Each can hand over
 * to the holder's no-target state; a summon may also go straight to its move state.
 */
#include "game/battle/units/ai/hero_states.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/heroes/individual_hero_behaviour.h"

namespace game {
namespace {

constexpr float kHeightSlack = 0.1f;

}  // namespace

void IndividualSummonState::OnEnter(AIBehaviour* holder) {
  AIState::OnEnter(holder);
  Holder->SetTarget(nullptr);
  Holder->StopMove();
  Holder->StopFire();
}

AIStatePtr IndividualSummonState::OnStep() {
  m_ExistTime -= BattleSceneBehaviour::FixedDeltaTime();
  return m_ExistTime < 0 ? Holder->GetNoTargetState() : Stay();
}

SummoneState::SummoneState() {
  AnimatorState = game::AnimatorState::Move;
  IsMoveState = true;
}

void SummoneState::OnEnter(AIBehaviour* holder) {
  AIState::OnEnter(holder);
  m_SummoneBehaviour = HolderAs<SummoneBehaviour>();
  if (m_SummoneBehaviour) m_SummoneBehaviour->StartWalking();
}

AIStatePtr SummoneState::OnStep() {
  constexpr float kLeeway = 3;
  Holder->BattleTimeScaleChange();
  const FightBehaviour* releaser = m_SummoneBehaviour ? m_SummoneBehaviour->Releaser.Get() : nullptr;
  if (!releaser || releaser->IsDie) return Holder->GetNoTargetState();
  // Taken afresh on each step here, so the summon picks up a target as soon as its releaser has
  // one.
  Holder->SetTarget(releaser->Target);
  if (!Holder->TargetIsNullOrDie()) return Holder->GetMoveState();

  const Vector3 place = m_SummoneBehaviour->GetTargetPosition();
  // A new destination is sent once the place is more than 3 away from the last one sent, not on
  // each small shift.
  if (Distance(place, m_LastPosition) > kLeeway) {
    m_LastPosition = place;
    m_SummoneBehaviour->ChangeDestination(place);
  }
  return Stay();
}

void HeroAirAtkState::OnEnter(AIBehaviour* holder) {
  HasTargetState::OnEnter(holder);
  Holder->StartFire();
  const auto& weapons = Holder->WeaponBehaviourList;
  if (!weapons.empty()) weapons.front()->OnShutEnd.Add(this, &HeroAirAtkState::OnShutEnd);
}

AIStatePtr HeroAirAtkState::OnStep() {
  Holder->RotateTo(Holder->Target->Position());
  return Stay();
}

// The end comes as a weapon's event and not as a step's return value, so the state has to switch
// the holder itself.
void HeroAirAtkState::OnShutEnd() { Holder->SwithState(Holder->GetNoTargetState()); }

void HeroAirAtkState::OnExit() {
  HasTargetState::OnExit();
  Holder->StopFire();
  // Without this a weapon would go on calling a state that has been left.
  for (const auto& weapon : Holder->WeaponBehaviourList) weapon->OnShutEnd.Remove(this, &HeroAirAtkState::OnShutEnd);
}

void HeroBornState::OnEnter(AIBehaviour* holder) {
  AIState::OnEnter(holder);
  SetStartVelocity();
  m_StartPos = Holder->Position();
}

void HeroBornState::SetStartVelocity() {
  constexpr float kJumpSpeed = 10;
  constexpr float kAngle = kStartAngle * kDegToRad;
  // At 30 degrees and speed 10 this is about 8.66 forward and 5 up.
  m_Speed = (std::cos(kAngle) * Holder->Owner()->Forward() + std::sin(kAngle) * kUp) * kJumpSpeed;
}

AIStatePtr HeroBornState::OnStep() {
  constexpr float kWallHeight = 1.25f;
  Holder->Owner()->SetPosition(Holder->Position() + m_Speed * BattleSceneBehaviour::FixedDeltaTime());
  if (!m_IsRising) return Down();
  // No gravity acts while rising: from height 0 the climb is straight until about 1.15, and the
  // step after that calls Down.
  m_IsRising = kWallHeight - Holder->Position().y > kHeightSlack;
  return Stay();
}

AIStatePtr HeroBornState::Down() {
  constexpr float kGravity = 9.8f;
  constexpr float kTouchDownHeight = 0.2f;
  m_Speed.y -= kGravity * BattleSceneBehaviour::FixedDeltaTime();
  const float height = Holder->Position().y;
  if (height - m_StartPos.y <= kHeightSlack) return Holder->GetNoTargetState();
  // Height is tested before the exchange, so the flag is not used up higher in the air and the
  // drop clip is triggered once.
  if (height <= kTouchDownHeight && !std::exchange(m_IsPlayDrop, true)) {
    Holder->SetAnimatorState(game::AnimatorState::None);
    Holder->SetAnimatorTrigger(AnimatorConstParameters::Drop);
  }
  return Stay();
}

void HeroTankBornState::SetStartVelocity() {
  HeroBornState::SetStartVelocity();
  // Tilted after the velocity is set, since that is built from Forward, which the tilt changes.
  Holder->Owner()->Rotate({kStartAngle, 0, 0});
}

}  // namespace game
