/*
 * Samples keyed tracks and settles the length of a clip. Sample finds the two keys around a time
 * and leaves the mixing to Blend, which also serves fades between poses.
 */
#include "engine/assets/clip.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace engine {

Vector4 Track::Sample(float time) const {
  // The first key after the time. With keys at 0, 1 and 3, time 2 finds index 2 and an amount of
  // 0.5.
  const size_t next = std::ranges::upper_bound(Times, time) - Times.begin();
  if (next == 0) return Values.front();
  if (next == Times.size() || Stepped) return Values[next - 1];
  const float amount = (time - Times[next - 1]) / (Times[next] - Times[next - 1]);
  return Blend(Animates, Values[next - 1], Values[next], amount);
}

Vector4 Track::Blend(Property property, Vector4 from, Vector4 to, float amount) {
  if (property != Property::Rotation) return glm::mix(from, to, amount);
  // A normalised chord is far cheaper than the arc; this warp (Kapoulkine's) gives it the arc's even speed.
  const float cosine = glm::dot(from, to);
  const float nearness = std::abs(cosine);
  const float warp = 0.931872f + nearness * (-1.25654f + nearness * 0.331442f);
  amount += amount * (amount - 0.5f) * (amount - 1) * warp;
  // A quaternion and its negative are the same rotation; flipping one picks the shorter way.
  return glm::normalize(glm::mix(from, cosine < 0 ? -to : to, amount));
}

void Clip::Finish() {
  std::ranges::stable_sort(Events, {}, &ClipEvent::Time);
  if (!Events.empty()) Length = std::max(Length, Events.back().Time);
  for (const Track& track : Tracks) Length = std::max(Length, track.Times.back());
}

}  // namespace engine
