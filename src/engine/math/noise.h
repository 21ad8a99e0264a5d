/// Smooth pseudo-random noise.
#pragma once

namespace engine {

/// Gradient noise in [0, 1] with about one feature per unit; 0.5 wherever both coordinates are whole.
float PerlinNoise(float x, float y);

}  // namespace engine
