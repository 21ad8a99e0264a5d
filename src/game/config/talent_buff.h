/// The factors that the talents' levels give.
#pragma once

#include "game/config/record_enums.h"
#include "game/core/zv_int.h"

namespace game {

/// `add` is 0 for the present level and 1 for the next. A talent without a row is logged and counts as 1.
struct TalentBuff {
  static ZVInt GetAddPercent(TalentType type, int add = 0);
  /// The bonus in percent.
  static ZVInt GetShowAddPercent(TalentType type, int add = 0);
  /// What to multiply by: below 1 for the talents that weaken monsters.
  static ZVInt GetTalentAddition(TalentType type);
};

}  // namespace game
