/// An award as it is shown and granted, and the plain lists that name awards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "game/config/record_enums.h"
#include "game/core/zv_int.h"

namespace game {

struct AwardBase {
  static constexpr int kDiamondSid = 20002;

  /// The Awards row; for a box, the Box row.
  int Sid = 0;
  /// Localised.
  std::string Name;
  AwardType Type{};
  std::string IconPath;
  int Count = 0;
  /// For coins, what `Count` seconds of income come to.
  ZVInt ZVCount;
  std::string CountStr;
  /// For a box, its contents.
  std::string AwardStr;

  /// Logs a Sid that has no row, and stays empty.
  AwardBase(int sid, int count);
};

namespace ToolKit {

/// From "sid,count;sid,count".
std::vector<AwardBase> GetAwards(std::string_view str);
/// From "sid;sid" and "count;count". Empty when their lengths differ.
std::vector<AwardBase> GetAwards(std::string_view str, std::string_view count);
/// From a draw.
std::vector<AwardBase> GetAwards(const engine::OrderedMap<int, int>& counts);

/// Whether the player owns at least that many.
bool CheckAward(int sid, float count);
std::string GetCardBG(int quality);

}  // namespace ToolKit
}  // namespace game
