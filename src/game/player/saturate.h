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

inline int SaturatedSum(int a, int b) { return Saturate(std::int64_t{a} + b); }
inline int Negated(int value) { return Saturate(-std::int64_t{value}); }
inline void AddTo(int& total, int change) { total = SaturatedSum(total, change); }

}  // namespace game
