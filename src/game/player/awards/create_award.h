/// Weighted draws. An award string is "sid,count,weight;...:next group"; each group yields at most one of its entries.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "game/config/records_fwd.h"

namespace game {

struct CreateAward {
  int Sid = 0;
  int Count = 0;
  float Weight = 0;
  /// As they stood at parsing: the entry's share of its group, and the rolls in (Min, Max] that hit it.
  float Chance = 0;
  float Min = 0;
  float Max = 0;
  /// Null when the Sid has no row.
  std::shared_ptr<JsonClass::Awards> Award;

  CreateAward(int sid, int count, float weight);

  float CurWeight() const { return Weight * (1 + WeightFactor()); }
  /// Favours the chips of a hero or skill that lags behind the others of its quality. 0 for any other item.
  float WeightFactor() const;
};

struct CreateAwardGroup {
  std::vector<CreateAward> List;
  float TotalWeight = 1;
};

namespace ToolKit {

/// `sid` names the string's owner in errors. A malformed entry is logged and left out.
std::vector<CreateAwardGroup> GetAwardList(int sid, std::string_view awardStr);
/// One draw of every group, as Awards Sid -> count.
engine::OrderedMap<int, int> CreateAward(const std::vector<CreateAwardGroup>& groups);

}  // namespace ToolKit
}  // namespace game
