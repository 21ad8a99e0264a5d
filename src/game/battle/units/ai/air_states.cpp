/*
 * Flies aircraft along a ring of points, and brings a boss down to the place where it releases
 * monsters. On entry a ring state sets its height and radius, joins the ring near the holder and
 * then steers for one point at a time, taking the next on arrival. Helicopters circle and shoot,
 * the hero's patrol circles until it finds a target, and its bombing run circles at the distance
 * and height it already has. The boss instead goes through three phases: level flight, a vertical
 * drop and rest.
 */
#include "game/battle/units/ai/air_states.h"

#include "engine/physics/rigid_body.h"
#include "game/battle/scene/map/map_params.h"
#include "game/battle/units/aircraft_behaviour.h"
#include "game/config/combat/monster.h"
#include "game/core/setting.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 2;

}  // namespace

void AirState::OnEnter(AIBehaviour* holder) {
  AIState::OnEnter(holder);
  // Follows the base call, which sets the Holder that this reads. It is null for a holder that is
  // no aircraft, whose body is then left as it was.
  m_AircraftBehaviour = HolderAs<AircraftBehaviour>();
  if (m_AircraftBehaviour) Holder->Rigidbody->SetKinematic(false);
}

float AirState::FlyHeight(const JsonClass::Fightable& record) {
  constexpr float kDefaultHeight = 30;
  const auto* monster = dynamic_cast<const JsonClass::Monster*>(&record);
  return monster ? monster->FlyHeight : kDefaultHeight;
}

float AirState::ScatteredFlyHeight(const JsonClass::Fightable& record) {
  constexpr float kScatter = 5;
  // Spreads aircraft of one kind over a band of heights: the default 30 becomes 30 to 35.
  return FlyHeight(record) + Random::Range(0.0f, kScatter);
}

RingFlightState::RingFlightState() {
  AnimatorState = game::AnimatorState::Move;
  IsMoveState = true;
}

void RingFlightState::OnEnter(AIBehaviour* holder) {
  AirState::OnEnter(holder);
  // Comes after the base call because the new ring depends on the holder's position and record.
  ResetHoverPoint();
}

void RingFlightState::SetTarget(FightBehaviour* target) {
  if (Holder->SetTarget(target)) ResetHoverPoint();
}

void RingFlightState::JoinRing(float range, bool usePlayerBaseOffset) {
  // Stores the index of the nearest point, and the call below moves on by one. The first goal is
  // thus the point after the nearest, and from 35 it wraps to 0.
  m_Destinations = GetHoverPosition(*Holder, range, m_LastIndex, usePlayerBaseOffset);
  GetHoverPoint();
}

void RingFlightState::GetHoverPoint() {
  m_LastIndex = (m_LastIndex + 1) % kRingPoints;
  // The ring is stored at height 0, so the height has to be set before a point is taken.
  m_HoverPoint = WithHeight(m_Destinations[m_LastIndex], m_HoverHeight);
}

float RingFlightState::DistanceToHoverPoint() const { return Distance(Holder->Position(), m_HoverPoint); }

void RingFlightState::FlyToHoverPoint() { m_AircraftBehaviour->KeepMove(m_HoverPoint - Holder->Position(), false); }

AIStatePtr HelicopterState::OnStep() {
  if (Holder->TargetIsNullOrDie()) SetTarget(FindTarget());
  if (DistanceToHoverPoint() <= kArrivalDistance) GetHoverPoint();
  Holder->RotateTo(FacingPoint());
  FlyToHoverPoint();
  Holder->AllowFire(Holder->Target && Holder->InAtkRange(Holder->Target));
  return Stay();
}

Vector3 HelicopterState::FacingPoint() const {
  if (!Holder->Target) return m_HoverPoint;
  // The target's point is taken at the holder's own height, so the aircraft turns towards it
  // without tipping its nose.
  return WithHeight(Holder->Target->AircraftTargetTransform->Position(), Holder->Position().y);
}

void HelicopterState::ResetHoverPoint() {
  // Without a target too: a ring at height 0 would fly it into the ground.
  m_HoverHeight = ScatteredFlyHeight(*Fightable);
  m_isFirst = true;
  JoinRing(Fightable->Range, true);
}

void HelicopterState::GetHoverPoint() {
  // Reads the flag and clears it at once: the first point after a reset plays Move, later ones
  // MoveAndAtk.
  const bool isFirst = std::exchange(m_isFirst, false);
  Holder->SetAnimatorState(isFirst ? game::AnimatorState::Move : game::AnimatorState::MoveAndAtk);
  RingFlightState::GetHoverPoint();
}

HeroAirPatrolState::HeroAirPatrolState() {
  m_RegularIndex = 2;
  m_HoverRaduis = Setting::Instance()->GetRealMagRangByIndex(m_RegularIndex);
}

void HeroAirPatrolState::OnEnter(AIBehaviour* holder) {
  RingFlightState::OnEnter(holder);
  Holder->StopFire();
}

void HeroAirPatrolState::ResetHoverPoint() {
  m_HoverHeight = ScatteredFlyHeight(*Fightable);
  JoinRing(m_HoverRaduis, false);
}

AIStatePtr HeroAirPatrolState::OnStep() {
  // Searches in every step, so patrol ends in the same step that a target comes within reach.
  SetTarget(FindTarget());
  if (!Holder->TargetIsNullOrDie()) return Holder->GetMoveState();
  MoveAndRotate();
  return Stay();
}

void HeroAirPatrolState::MoveAndRotate() {
  // The collider's offset widens the arrival distance: with an offset of 3, a point counts as
  // reached at less than 5.
  if (DistanceToHoverPoint() - Holder->ColiderOffset < kArrivalDistance) GetHoverPoint();
  Holder->RotateTo(m_HoverPoint);
  FlyToHoverPoint();
}

void HeroAirPatrolState::OnExit() {
  Holder->StopMove();
  RingFlightState::OnExit();
}

void HeroAirBombState::OnEnter(AIBehaviour* holder) {
  // Must precede the base call, which builds the ring from this radius. It replaces the patrol
  // radius, so the hero circles about where it is instead of flying off to its patrol ring.
  m_HoverRaduis = holder->DistanceTo(kZero);
  HeroAirPatrolState::OnEnter(holder);
}

AIStatePtr HeroAirBombState::OnStep() {
  // Unlike in patrol, a found target does not end this state; the step always stays in it.
  if (Holder->TargetIsNullOrDie()) SetTarget(FindTarget());
  MoveAndRotate();
  return Stay();
}

void HeroAirBombState::GetHoverPoint() {
  // Overrides the scattered height before the point is built, so that the run neither climbs nor
  // sinks.
  m_HoverHeight = Holder->Position().y;
  HeroAirPatrolState::GetHoverPoint();
}

void BossReleaseMonsterState::OnEnter(AIBehaviour* holder) {
  constexpr float kGroundClearance = 2;
  AirState::OnEnter(holder);
  if (!m_AircraftBehaviour) return;
  m_AircraftBehaviour->IgnoreTrigger = true;
  Holder->StopFire();
  const MapParams* map = MapParams::Current;
  const auto ground = map && map->BossReleaseMonster ? SampleGround(map->BossReleaseMonster->Position()) : std::nullopt;
  // Leaves the centre above the ground by the collider's offset and a gap: ground at 0 and an
  // offset of 3 give a height of 5.
  if (ground) m_TargetPosition = *ground + kUp * (Holder->ColiderOffset + kGroundClearance);
  // The point straight above the goal at the present height, so that all the descent is left to
  // the drop.
  m_pos = WithHeight(m_TargetPosition, Holder->Position().y);
  m_State = ReleaseState::Fly;
}

AIStatePtr BossReleaseMonsterState::OnStep() {
  switch (m_State) {
    case ReleaseState::Fly:
      Fly();
      break;
    case ReleaseState::Drop:
      Drop();
      break;
    case ReleaseState::None:
      Holder->SetKinematic(true);
  }
  return Stay();
}

void BossReleaseMonsterState::Fly() {
  constexpr float kAboveThePoint = 1;
  Holder->RotateTo(m_pos);
  m_AircraftBehaviour->KeepMove(false);
  if (Distance(Holder->Position(), m_pos) > kAboveThePoint) return;
  // Closes the last unit of distance, so that the drop starts exactly above the goal and needs no
  // sideways correction.
  Holder->Owner()->SetPosition(m_pos);
  m_State = ReleaseState::Drop;
}

void BossReleaseMonsterState::Drop() {
  Holder->RotateTo(WithHeight(kZero, Holder->Position().y));
  m_AircraftBehaviour->KeepMove(kDown, true);
  if (Holder->Position().y > m_TargetPosition.y) return;
  // A step may carry it below the goal, so it is put back on it. Only then does the buff become
  // available.
  Holder->Owner()->SetPosition(m_TargetPosition);
  Holder->StopMove();
  m_State = ReleaseState::None;
  CanReleaseBuff = true;
}

// Undoes what entering changed on the body and the triggers. Both are plain assignments, so a
// second call does no harm.
void BossReleaseMonsterState::OnExit() {
  AirState::OnExit();
  if (!m_AircraftBehaviour) return;
  Holder->SetKinematic(true);
  m_AircraftBehaviour->IgnoreTrigger = false;
}

}  // namespace game
