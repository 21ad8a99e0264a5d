/// Questions about the walkable ground of the current map.
#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine {

enum class PathStatus { Complete, Partial, Invalid };

namespace Navigation {

/// The walkable point below or above `position`, else the nearest to the side; none when that is farther than
/// `maxDistance`, or no map has been baked. A position inside an obstacle gives a point of its rim.
std::optional<Vector3> NearestPoint(Vector3 position, float maxDistance);

}  // namespace Navigation
}  // namespace engine
