/// Small rules that several of the fighting records have in common.
#pragma once

#include <string_view>

#include "engine/base/log.h"
#include "game/config/sample_context.h"
#include "game/core/tool_kit.h"

namespace game::JsonClass {

/// Private copies of the rows that a comma list names. A Sid without a row is left out, and logged through `missing`,
/// whose slots take that Sid and `ownerSid`.
template <class T>
std::vector<std::shared_ptr<T>> CopiesOf(SampleContext<T>& table, std::string_view sids, std::string_view missing,
                                         int ownerSid) {
  std::vector<std::shared_ptr<T>> copies;
  for (const int sid : ToolKit::SplitStringToIntArray(sids)) {
    if (auto copy = table.GetInstance(sid)) {
      copies.push_back(std::move(copy));
    } else {
      engine::Log::Info(missing, sid, ownerSid);
    }
  }
  return copies;
}

/// `All` for an empty list, or one with a value that is not positive.
SkillTargetType ParseTargetMask(std::string_view list);

/// `part` over `whole`, and at most 1.
float ShareOf(ZVInt part, ZVInt whole);

/// Throws while the player has none.
PlayerBase& CurrentBase();

/// How much dearer a turret's prices are after that many levels.
ZVInt CostGrowth(int levels);

/// 1 while no star carries that halo.
ZVInt HaloFactor(HaloTypeEnum type);

/// What an upgrade spends: the row's `consumeChip`, and `needChip` more for each level past the table's last.
int ChipsSpent(int consumeChip, int needChip, int level, int lastTableLevel);

}  // namespace game::JsonClass
