/// The clocks. The loop moves them; nothing else reads the system's.
#pragma once

#include <cstdint>

namespace engine {

/// Frame time, in seconds. Engine time follows Scale(); real time does not.
class Time {
 public:
  static constexpr float kFixedDelta = 1.0f / 30;
  /// A longer frame counts as this long in engine time.
  static constexpr float kMaxDelta = 1.0f / 3;

  static float Delta() { return s_Delta; }
  static float RealDelta() { return s_RealDelta; }
  /// Since start-up, as of the beginning of this frame.
  static double Now() { return s_Now; }
  static double RealNow() { return s_RealNow; }
  static std::int64_t Frame() { return s_Frame; }

  static float Scale() { return s_Scale; }
  /// Takes effect with the next frame.
  static void SetScale(float scale) { s_Scale = scale; }

 private:
  friend class Loop;
  static void Advance(float realDelta);

  static inline float s_Delta = 0;
  static inline float s_RealDelta = 0;
  static inline float s_Scale = 1;
  static inline double s_Now = 0;
  static inline double s_RealNow = 0;
  static inline std::int64_t s_Frame = 0;
};

/// The date. It is the system's until Set() makes it virtual; it then moves with real frame time.
class WallClock {
 public:
  /// Milliseconds since 1970 in universal time.
  static std::int64_t UniversalMs();
  /// Seconds east of Greenwich.
  static int ZoneOffset();
  static std::int64_t LocalMs() { return UniversalMs() + ZoneOffset() * std::int64_t{1000}; }

  static void Set(std::int64_t universalMs, int zoneOffset);
  /// Jumps, forwards or backwards, and leaves the clock virtual.
  static void Move(std::int64_t milliseconds) { Set(UniversalMs() + milliseconds, ZoneOffset()); }
};

}  // namespace engine
