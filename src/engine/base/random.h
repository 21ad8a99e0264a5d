/// Chance that is the same on every machine for the same seed.
#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

/// A stream of its own, for what must not disturb the game's run (particles, debris).
class RandomStream {
 public:
  constexpr explicit RandomStream(std::uint64_t seed) : m_State(seed) {}
  constexpr RandomStream() = default;

  /// In [min, max); min when the two are equal. The bounds may be reversed.
  int Range(int min, int max);
  /// Between the bounds, both included, in either order.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// In [0, 1].
  float Value();
  Vector2 InsideUnitCircle();
  Vector3 InsideUnitSphere();
  Vector3 OnUnitSphere();

 private:
  std::uint64_t Next();

  std::uint64_t m_State = 0;
};

/// The one stream that the game's rules draw from.
class Random {
 public:
  static void Seed(std::uint64_t seed) { s_Stream = RandomStream(seed); }
  static int Range(int min, int max) { return s_Stream.Range(min, max); }
  static float Range(float min, float max) { return s_Stream.Range(min, max); }
  static float Value() { return s_Stream.Value(); }
  static Vector2 InsideUnitCircle() { return s_Stream.InsideUnitCircle(); }
  static Vector3 InsideUnitSphere() { return s_Stream.InsideUnitSphere(); }
  static Vector3 OnUnitSphere() { return s_Stream.OnUnitSphere(); }

 private:
  static inline constinit RandomStream s_Stream{0};
};

}  // namespace engine
