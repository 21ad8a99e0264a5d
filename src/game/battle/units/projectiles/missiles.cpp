/// The bodies that explode at a point, or on what they touch before it.
#include "game/battle/units/projectiles/missiles.h"

#include <utility>

#include "engine/navigation/navigation.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/ai/ai_state.h"
#include "game/battle/units/battle_layers.h"
#include "game/config/combat/weapon.h"

namespace game {
namespace {

/// The missiles of a volley that have no target fan out towards the horizon.
Vector3 FarPointOfVolley(int index) {
  // Handing the scatter out below the spacing keeps the volley's order: index 2 gets a yaw of 60
  // to 69 degrees and index 3 one of 90 to 99, so neighbours stay at least 21 degrees apart.
  constexpr int kDegreesApart = 30;
  constexpr int kScatter = 10;
  constexpr float kHorizon = 1000;
  return Euler(0, Random::Range(0, kScatter) + index * kDegreesApart, 0) * kForward * kHorizon;
}

}  // namespace

void AmmoMissileBehaviour::Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                                WeaponBehaviour* weaponBehaviour) {
  AmmoTriggerBehaviour::Init(weapon, releaser, target, weaponBehaviour);
  m_RotateDelay = weapon->RotateDelay;
  m_AngularSpeed = weapon->RealAngularSpeed();
}

void AmmoMissileBehaviour::SetPositionAndRotation() {
  if (Target) {
    m_TargetTrans = AimPoint();
    TargetPosition = m_TargetTrans->Position();
    // This method can run again from `Fire`, so the flag lets the target hear of the missile once.
    // `OnStopFire` undoes the pair.
    if (Is(MissileSubType::Track) && !std::exchange(m_IsTracking, true)) Target->SetBeTracked(this);
  } else if (IsAttacker) {
    TargetPosition = SampleGround(Position()).value_or(TargetPosition);
  } else if (Index != 0) {
    // During `Init` the index is still 0, which leaves the position at zero and makes `Fire` ask
    // again.
    TargetPosition = FarPointOfVolley(Index);
  }
}

void AmmoMissileBehaviour::OnStopFire() {
  // The flag is cleared even when the target is gone, so that the missile can register anew on its
  // next flight.
  if (std::exchange(m_IsTracking, false) && Target) Target->RemoveBeTrack(this);
  AmmoTriggerBehaviour::OnStopFire();
}

void AmmoMissileBehaviour::Fire() {
  if (CheckArriveAtDestination()) return;
  if (TargetPosition == kZero) SetPositionAndRotation();  // A volley's missile learns its index only after `Init`.
  MoveAndRotate();
}

bool AmmoMissileBehaviour::CheckArriveAtDestination() {
  constexpr float kHomingDistance = 5;
  constexpr float kHomingFactor = 50;
  const float distance = Distance(Position(), TargetPosition);
  if (Step < distance) {
    // The rate is set afresh from the weapon at each step, so the boost doesn't pile up. With a
    // rate of 0.4 and a step of 0.02 seconds, the share of the turn made in a step rises from
    // 0.008 to 0.4 within 5 units of the point.
    m_AngularSpeed = Weapon->RealAngularSpeed() * (distance < kHomingDistance ? kHomingFactor : 1);
    return false;
  }
  // A hurried step is longer than most blasts are wide.
  if (distance > NormalStep()) Owner()->SetPosition(MoveTowards(TargetPosition, Position(), NormalStep()));
  RangeHit();
  return true;
}

void AmmoMissileBehaviour::MoveAndRotate() {
  const float seconds = BattleSceneBehaviour::FixedDeltaTime();
  // A delay of 0.1 with steps of 0.04 runs 0.06, 0.02, -0.02, which makes three straight steps.
  // Even a delay of 0 gives one.
  if (m_RotateDelay >= 0) {
    m_RotateDelay -= seconds;
    return Move();
  }
  // Once the target is dead or gone, the last point stays and the missile finishes its flight
  // there.
  if (m_IsTracking && Target && !Target->IsDie) TargetPosition = m_TargetTrans->Position();
  const Vector3 toTarget = Normalized(TargetPosition - Position());
  // A zero direction has no rotation to look along, so the heading is kept.
  if (toTarget != kZero) {
    Owner()->SetRotation(Lerp(Owner()->Rotation(), LookRotation(toTarget), m_AngularSpeed * seconds));
  }
  Move();
}

void AmmoMissileBehaviour::Explode() {
  MakeHitEffect(false, Position());
  OnHitRadius();
}

void AmmoMissileBehaviour::RangeHit() {
  // The blast needs the missile in its place, so it comes before the stop.
  Explode();
  StopFire();
}

std::optional<Vector3> AmmoMissileBehaviour::SampleGround(Vector3 position) {
  return Navigation::NearestPoint(position, AIState::SamplePositionMaxDis);
}

FightBehaviour* AmmoMissileBehaviour::GetRandomFromList(const std::vector<Handle<FightBehaviour>>& units) {
  return units.empty() ? nullptr : units[Random::Range(0, static_cast<int>(units.size()))].Get();
}

// The mine.

void AmmoSubLandmineMissileBehaviour::InitBoxColider() {
  m_BoxColider = Owner()->GetOrAddComponent<BoxCollider>();
  m_BoxColider->IsTrigger = true;
}

void AmmoSubLandmineMissileBehaviour::Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                                           WeaponBehaviour* weaponBehaviour) {
  AmmoMissileBehaviour::Init(weapon, releaser, target, weaponBehaviour);
  EnemyLayer = IsAttacker ? BattleLayerEnum::Defender : BattleLayerEnum::Attacker;
}

void AmmoSubLandmineMissileBehaviour::SetTargetPosition(Vector3 position) {
  // The mine is laid on the point itself, because its empty `Fire` would never carry it there.
  Owner()->SetPosition(position);
  Owner()->SetRotation(Euler(-90, 0, 0));
}

void AmmoSubLandmineMissileBehaviour::OnTriggerEnter(Collider& other) {
  // `EnemyLayer` is a mask of layer bits, so the other object's layer number is turned into a bit
  // first.
  if (IsActive && (EnemyLayer & LayerBit(other.Owner()->Layer()))) HitColider(other, Position(), Owner()->Up());
}

}  // namespace game
