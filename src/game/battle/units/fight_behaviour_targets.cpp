/// A unit's target, and its place among the others.
#include <algorithm>
#include <limits>

#include "engine/physics/physics.h"
#include "game/battle/scene/buffs/battle_buff_mgr.h"
#include "game/battle/scene/buffs/status_buffs.h"
#include "game/battle/scene/weapons/weapon_behaviour.h"
#include "game/battle/units/battle_layers.h"
#include "game/battle/units/fight_behaviour.h"
#include "game/config/combat/fightable.h"
#include "game/core/setting.h"

namespace game {
namespace {

bool IsReady(const Handle<WeaponBehaviour>& weapon) { return weapon->Ready; }

}  // namespace

// Returns true only if the target changed. While a taunt with a living handle to its releaser is
// on the unit, every other target is refused, and so is null, so the target can't be cleared
// through here.
bool FightBehaviour::SetTarget(FightBehaviour* target) {
  if (target == Target) return false;
  const auto taunt = GetBuff<TauntBuff>();
  if (taunt && taunt->Releaser && taunt->Releaser != target) return false;
  Target = target;
  return true;
}

bool FightBehaviour::CanBeFind(bool ignoreBattleRange) const {
  if (m_IsClone || IsDie) return false;
  // The range limit binds attackers only and is measured from the origin, not from the unit that
  // is searching.
  return !IsAttacker() || ignoreBattleRange || DistanceTo(kZero) <= Setting::Instance()->CombatCircleRange;
}

bool FightBehaviour::InAtkRange(const FightBehaviour* target) const {
  return Fightable->InAtkRange(DistanceTo(target));
}

bool FightBehaviour::CheckCanAttackTarget(float dis) const {
  if (TargetIsNullOrDie()) return false;
  if (!Fightable->NeedLineCast) return true;
  const auto hit = Physics::Linecast(Center(), Target->Center(), BattleLayerEnum::Terrain);
  // Terrain blocks the shot only if it is met within `dis`. With `dis` at 10, a hit at 8 blocks
  // and a hit at 12 does not.
  return !hit || hit->Distance > dis;
}

bool FightBehaviour::WeaponOneReady() const { return std::ranges::any_of(WeaponBehaviourList, IsReady); }
// A unit without weapons counts as all ready, though WeaponOneReady is false for it.
bool FightBehaviour::WeaponAllReady() const { return std::ranges::all_of(WeaponBehaviourList, IsReady); }

// Measures to the other unit's edge: centres 10 apart with an offset of 2 give 8, and overlapping
// units can give a negative value. Null gives the largest float, which lies beyond any ordinary
// range.
float FightBehaviour::DistanceTo(const FightBehaviour* behaviour) const {
  if (!behaviour) return std::numeric_limits<float>::max();
  return DistanceTo(behaviour->Center()) - behaviour->ColiderOffset;
}

float FightBehaviour::DistanceToTarget() const { return DistanceTo(Target.Get()); }

Vector3 FightBehaviour::GetRealClostPoint(Vector3 position) const {
  return Collider ? Collider->ClosestPoint(position) : Center();
}

Vector3 FightBehaviour::GetFarPoint(Vector3 position) const {
  if (!Collider) return Center();
  const Bounds bounds = Collider->WorldBounds();
  const Vector3 min = Flat(bounds.Min());
  const Vector3 max = Flat(bounds.Max());
  // Picks the farthest of the box's four corners as seen from above, at height 0. From the origin,
  // a box spanning x 1 to 3 and z 2 to 5 gives (3, 0, 5).
  return std::ranges::max({min, max, Vector3(max.x, 0, min.z), Vector3(min.x, 0, max.z)}, {},
                          [&](Vector3 corner) { return Length(Flat(corner - position)); });
}

}  // namespace game
