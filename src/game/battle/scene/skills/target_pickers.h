/// The rules by which a skill or a unit picks one target from those within its reach.
#pragma once

#include <span>

#include "game/battle/units/ai/ai_state.h"

namespace game::ToolKit {

/// The list that was searched, and the candidates that were found in it.
using SearchedUnits = std::span<const Handle<FightBehaviour>>;
using TargetInfos = std::span<const TargetIndexAndDisInfo>;

/// Null without candidates. `MinLife` has no rule of its own, and picks the nearest as `None` does.
FightBehaviour* GetRandomTarget(RandomTargetType type, SearchedUnits fights, TargetInfos infos);

/// In these two a tie goes to the later candidate.
FightBehaviour* GetMinDisTarget(SearchedUnits fights, TargetInfos infos);
FightBehaviour* GetMaxDisTarget(SearchedUnits fights, TargetInfos infos);
/// The one with the others closest around it.
FightBehaviour* GetMaxEnemyTarget(SearchedUnits fights, TargetInfos infos);
/// Null when none has any life.
FightBehaviour* GetMaxLifeTarget(SearchedUnits fights, TargetInfos infos);
/// Any that flies; failing that, any other.
FightBehaviour* GetRandomAirTarget(SearchedUnits fights, TargetInfos infos);

}  // namespace game::ToolKit
