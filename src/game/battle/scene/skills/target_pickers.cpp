/// The target pickers.
#include "game/battle/scene/skills/target_pickers.h"

#include <functional>
#include <limits>

#include "game/config/combat/fightable.h"

namespace game::ToolKit {
namespace {

// Picks one unit out of the candidates of a finished search. Each candidate is an index into the
// searched list plus a distance, so the two spans have to come from the same search. The distance
// rules compare the recorded distances alone, while the others first resolve the candidates to
// units. Without candidates the answer is null.
constexpr float kFarthest = std::numeric_limits<float>::max();

FightBehaviour* UnitAt(SearchedUnits fights, int index) {
  // An index outside the list, or a unit that is gone, gives null.
  return index >= 0 && index < std::ssize(fights) ? fights[index].Get() : nullptr;
}

std::vector<FightBehaviour*> UnitsOf(SearchedUnits fights, TargetInfos infos) {
  std::vector<FightBehaviour*> units;
  units.reserve(infos.size());
  for (const TargetIndexAndDisInfo& info : infos) {
    if (FightBehaviour* unit = UnitAt(fights, info.Index)) units.push_back(unit);
  }
  return units;
}

FightBehaviour* AnyOf(const std::vector<FightBehaviour*>& units) {
  return units.empty() ? nullptr : units[Random::Range(0, static_cast<int>(units.size()))];
}

template <class Replaces>
FightBehaviour* PickByDistance(SearchedUnits fights, TargetInfos infos, float bound, Replaces replaces) {
  // Index -1 lies outside the list, so a search that replaces nothing ends in null.
  TargetIndexAndDisInfo best{.Index = -1, .Dis = bound};
  for (const TargetIndexAndDisInfo& info : infos) {
    // The comparisons passed in accept equality, so of distances 4, 2 and 2 the nearest is the
    // third.
    if (replaces(info.Dis, best.Dis)) best = info;
  }
  // Resolved only now: if the best unit has gone, the answer is null and not the runner-up.
  return UnitAt(fights, best.Index);
}

}  // namespace

FightBehaviour* GetRandomTarget(RandomTargetType type, SearchedUnits fights, TargetInfos infos) {
  switch (type) {
    case RandomTargetType::Random:
      return AnyOf(UnitsOf(fights, infos));
    case RandomTargetType::RandomAir:
      return GetRandomAirTarget(fights, infos);
    case RandomTargetType::MaxEnemyInArea:
      return GetMaxEnemyTarget(fights, infos);
    case RandomTargetType::MaxLife:
      return GetMaxLifeTarget(fights, infos);
    case RandomTargetType::MaxDistance:
      return GetMaxDisTarget(fights, infos);
    default:
      return GetMinDisTarget(fights, infos);
  }
}

FightBehaviour* GetMinDisTarget(SearchedUnits fights, TargetInfos infos) {
  return PickByDistance(fights, infos, kFarthest, std::less_equal());
}

FightBehaviour* GetMaxDisTarget(SearchedUnits fights, TargetInfos infos) {
  return PickByDistance(fights, infos, -kFarthest, std::greater_equal());
}

FightBehaviour* GetMaxEnemyTarget(SearchedUnits fights, TargetInfos infos) {
  // The sum of the squared distances to the others is least for the unit nearest their centroid, which takes two
  // passes to find. It is scaled by the count and kept in doubles, so that a true tie stays one.
  const std::vector<FightBehaviour*> units = UnitsOf(fights, infos);
  glm::dvec3 sum(0);
  for (const FightBehaviour* unit : units) sum += glm::dvec3(unit->Position());

  FightBehaviour* best = nullptr;
  double least = std::numeric_limits<double>::max();
  for (FightBehaviour* unit : units) {
    // For units at x = 0, 1 and 5 the sum is 6 and the offsets are -6, -3 and 9. The spreads 36, 9
    // and 81 choose the unit at 1.
    const glm::dvec3 offset = glm::dvec3(unit->Position()) * static_cast<double>(units.size()) - sum;
    const double spread = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
    // Strict, so the earlier candidate keeps a tie.
    if (spread < least) {
      least = spread;
      best = unit;
    }
  }
  return best;
}

FightBehaviour* GetMaxLifeTarget(SearchedUnits fights, TargetInfos infos) {
  FightBehaviour* best = nullptr;
  ZVInt most = ZVInt::Zero;
  for (FightBehaviour* unit : UnitsOf(fights, infos)) {
    const ZVInt life = Require(unit->GetFightable(), "a candidate's record").CurLife();
    // Starting from zero, this passes over units without life, and the first of several equals
    // stays.
    if (life > most) {
      most = life;
      best = unit;
    }
  }
  return best;
}

FightBehaviour* GetRandomAirTarget(SearchedUnits fights, TargetInfos infos) {
  std::vector<FightBehaviour*> units = UnitsOf(fights, infos);
  const auto flies = [](const FightBehaviour* unit) { return unit->FieldType == FightableFieldType::Air; };
  // The others are dropped only if something flies; otherwise the erasure would leave nobody to
  // pick.
  if (std::ranges::any_of(units, flies)) std::erase_if(units, std::not_fn(flies));
  return AnyOf(units);
}

}  // namespace game::ToolKit
