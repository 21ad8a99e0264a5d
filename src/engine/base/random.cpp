/*
 * Derives numbers and points from one 64-bit state that each draw advances, so an added or dropped
 * draw changes all later results.
 */
#include "engine/base/random.h"

namespace engine {

// SplitMix64.
std::uint64_t RandomStream::Next() {
  std::uint64_t z = m_State += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int RandomStream::Range(int min, int max) {
  if (min == max) return min;
  const std::int64_t span = std::int64_t{max} - min;
  // Range(5, 2) has span -3 and steps 0 to 2, so it gives 5, 4 or 3.
  const auto steps = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? min + steps : min - steps);
}

float RandomStream::Value() {
  constexpr int kBits = 24;
  // 24 bits fit a float exactly; dividing by the largest such value makes 1 reachable.
  return static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
}

Vector2 RandomStream::InsideUnitCircle() {
  for (;;) {
    const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (Length(point) <= 1) return point;
  }
}

Vector3 RandomStream::InsideUnitSphere() {
  for (;;) {
    const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (LengthSquared(point) <= 1) return point;
  }
}

Vector3 RandomStream::OnUnitSphere() {
  for (;;) {
    if (const Vector3 direction = Normalized(InsideUnitSphere()); direction != kZero) return direction;
  }
}

}  // namespace engine
