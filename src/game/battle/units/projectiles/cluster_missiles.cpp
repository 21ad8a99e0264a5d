/// The missiles that split into children once their `RotateDelay` has run out.
#include "game/battle/units/projectiles/cluster_missiles.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/fight_behaviour.h"
#include "game/config/records.h"
#include "game/core/setting.h"

namespace game {

// Lets the missile take its usual step and, once the delay has dropped below zero, replaces it
// with its children. CreateAmmos clones the child weapon for each index, asks GetTargetPosition
// where that child belongs, and CreateAmmo launches it there. The variants differ mainly in the
// pattern that GetTargetPosition lays. The rings carry state from one index to the next, so the
// indices must come in ascending order after Init.
void AmmoClusterMissileBehaviour::Fire() {
  AmmoMissileBehaviour::Fire();
  if (!IsActive || m_RotateDelay >= 0) return;
  // If the delay ran out a quarter of a step ago, the bracket is 0.5 - 0.25, and the missile moves
  // on by a quarter of Step. A weapon whose delay is negative from the start is left where it is.
  if (IsHurried() && Weapon->RotateDelay >= 0) {
    // To where it was as the delay ran out, since some patterns are laid from there. It set out half a step back.
    Advance(Step * (0.5f + m_RotateDelay / BattleSceneBehaviour::FixedDeltaTime()));
  }
  CreateAmmos();
  StopFire();
}

void AmmoClusterMissileBehaviour::CreateAmmos() {
  const auto child = SampleFactory::WeaponSampleFactory.Get(Weapon->ChildSid);
  // No child is made, but Fire still ends the flight.
  if (!child) return Log::Error("未找到集束导弹{0}的子物体武器{1}", Weapon->Sid, Weapon->ChildSid);

  // Divides the missile's own Damage out again: a RealDamage of 300 with a Damage of 3 passes on
  // 100. The test avoids a division by zero.
  const ZVInt holderAttack = Weapon->Damage != 0 ? Weapon->RealDamage / Weapon->Damage : ZVInt::Zero;
  for (int index = 0; index < Weapon->ChildCount; ++index) {
    // A skipped index still counts, so it leaves a hole in the pattern instead of moving the later
    // children up.
    if (!HasChildAt(index)) continue;
    // Each child gets its own copy, so setting the damage doesn't touch the sample.
    const WeaponPtr weapon = child->Clone();
    weapon->SetRealDamage(holderAttack);
    CreateAmmo(weapon, GetTargetPosition(index));
  }
}

Handle<AmmoAble> AmmoClusterMissileBehaviour::CreateAmmo(const WeaponPtr& weapon, Vector3 targetPos) {
  const auto child = Create(weapon, Releaser, nullptr, Owner(), Holder);
  if (child) child->SetTargetPosition(targetPos);
  return child;
}

Vector3 AmmoClusterMissileBehaviour::GetTargetPosition(int /*index*/) {
  const Vector2 offset = Random::InsideUnitCircle() * Weapon->Length;
  return TargetPosition + Vector3(offset.x, 0, offset.y);
}

// The carpet.

Vector3 AmmoCluster2MissileBehaviour::GetTargetPosition(int index) {
  constexpr int kPerRow = 2;
  constexpr float kColumnsPerRowSpacing = 1.5f;
  // With a Length of 30 and 10 children the rows are 6 apart. Indices 0 and 1 lie 6 ahead, at 8
  // and 4 to the left, and index 9 lies 30 ahead.
  const float rowSpacing = Weapon->Length / Weapon->ChildCount * kPerRow;
  const float ahead = rowSpacing * (index / kPerRow + 1);
  const float aside = rowSpacing / kColumnsPerRowSpacing * (index % kPerRow - kPerRow);
  return Flat(Position() + Owner()->Forward() * ahead + Owner()->Right() * aside);
}

Handle<AmmoAble> AmmoCluster2MissileBehaviour::CreateAmmo(const WeaponPtr& weapon, Vector3 targetPos) {
  const auto child = AmmoClusterMissileBehaviour::CreateAmmo(weapon, targetPos);
  if (child) child->Owner()->LookAt(targetPos);
  return child;
}

// The rings.

void AmmoCluster3MissileBehaviour::Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                                        WeaponBehaviour* weaponBehaviour) {
  AmmoCluster2MissileBehaviour::Init(weapon, releaser, target, weaponBehaviour);
  // GetTargetPosition moves both on, so a new flight has to start again at the first ring.
  m_LastFloor = 1;
  m_LastCount = kRingGrowth;
}

Vector3 AmmoCluster3MissileBehaviour::GetTargetPosition(int index) {
  constexpr float kRingSpacing = 0.25f;  // Of the weapon's `Length`.
  // Only the child that opens a ring is counted from the ring's start, so some angles come twice and some never.
  while (index >= m_LastCount) {
    // Index 5 becomes 0 and opens ring 2, which ends at 15. Index 6 is below 15 and isn't reduced,
    // so it lies at 6/10 of a turn.
    index -= m_LastCount;
    m_LastCount += kRingGrowth * ++m_LastFloor;
  }
  const float angle = 2 * kPi * index / (kRingGrowth * m_LastFloor);
  const float radius = Weapon->Length * m_LastFloor * kRingSpacing;
  return Flat(Position()) + Vector3(std::cos(angle), 0, std::sin(angle)) * radius;
}

// The minefield.

void AmmoLandmineMissileBehaviour::Init(const WeaponPtr& weapon, FightBehaviour* releaser, FightBehaviour* target,
                                        WeaponBehaviour* weaponBehaviour) {
  AmmoClusterMissileBehaviour::Init(weapon, releaser, target, weaponBehaviour);
  // The point is taken as a direction from the world's origin.
  const Quaternion outward = LookRotation(BattleSceneBehaviour::Instance()->LastHitPoint);
  m_Forward = outward * kForward;
  m_Right = outward * kRight;
}

void AmmoLandmineMissileBehaviour::SetTargetPosition(Vector3 /*position*/) {
  Owner()->SetPosition(BattleSceneBehaviour::Instance()->LastHitPoint);
}

// Only counts down. The missile stays at the point where the field is to be centred.
void AmmoLandmineMissileBehaviour::MoveAndRotate() { m_RotateDelay -= BattleSceneBehaviour::FixedDeltaTime(); }

Vector3 AmmoLandmineMissileBehaviour::GetTargetPosition(int index) {
  // At least one, since the lines below divide by it. Only an odd number gives a checkerboard:
  // with 4, the odd indices would fill the same columns in every row.
  const int columns = std::max(Setting::Instance()->LandminesPerRow, 1);
  const int rows = std::max(Weapon->ChildCount / columns, 1);
  // Whole halves centre the grid: 5 columns run from -2 to 2, but 4 run from -2 to 1.
  const float aside = Weapon->Width / columns * (index % columns - columns / 2);
  const float ahead = Weapon->Length / rows * (index / columns - rows / 2);
  const Vector3 point = Position() + m_Right * aside + m_Forward * ahead;
  return SampleGround(point).value_or(point);
}

}  // namespace game
