/*
 * Advances the frame clocks and answers the date, from the system until Set() stores a virtual
 * start. The virtual date adds the real frame time passed since then, so it holds still within a
 * frame and ignores the scale.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace engine {
namespace {

struct VirtualClock {
  std::int64_t UniversalMs;
  int ZoneOffset;
  double SetAt;  ///< Real frame time.
};

std::optional<VirtualClock> g_Virtual;

}  // namespace

void Time::Advance(float realDelta) {
  s_RealDelta = realDelta;
  // The cap precedes the scale: a two-second frame at scale 0.5 adds about 0.17 seconds.
  s_Delta = std::min(realDelta, kMaxDelta) * s_Scale;
  s_RealNow += s_RealDelta;
  s_Now += s_Delta;
  ++s_Frame;
}

std::int64_t WallClock::UniversalMs() {
  using namespace std::chrono;
  if (g_Virtual) return g_Virtual->UniversalMs + std::llround((Time::RealNow() - g_Virtual->SetAt) * 1000);
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int WallClock::ZoneOffset() {
  if (g_Virtual) return g_Virtual->ZoneOffset;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void WallClock::Set(std::int64_t universalMs, int zoneOffset) {
  g_Virtual = {universalMs, zoneOffset, Time::RealNow()};
}

}  // namespace engine
