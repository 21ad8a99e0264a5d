/*
 * Shifts glm's signed gradient noise to centre on 0.5, clamping any overshoot.
 */
#include "engine/math/noise.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

namespace engine {

float PerlinNoise(float x, float y) { return std::clamp(glm::perlin(glm::vec2(x, y)) * 0.5f + 0.5f, 0.0f, 1.0f); }

}  // namespace engine
