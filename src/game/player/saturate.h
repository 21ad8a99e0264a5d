/// Totals that stop at the ends of their range. Counts come from saves and from the server, and may be anything.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

inline int Saturate(std::int64_t value) {
  using Range = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Range::min(), Range::max()));
}

inline void AddTo(int& total, std::int64_t change) { total = Saturate(total + change); }

}  // namespace game
