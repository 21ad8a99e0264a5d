/// How the effect of a skill or a buff, which is made with radius 1, is fitted to its unit.
#pragma once

#include <algorithm>

#include "engine/physics/collider.h"

namespace game {

inline float HalfLargestSize(const engine::BoxCollider& box) {
  return std::max({box.Size.x, box.Size.y, box.Size.z}) / 2;
}

inline engine::Vector3 EffectScale(float unitRadius, float zoom) {
  constexpr float kMargin = 0.1f;
  return engine::Vector3(unitRadius * (zoom + kMargin));
}

}  // namespace game
