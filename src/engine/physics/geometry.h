/// The exact geometry behind queries and triggers. A bullet's box is a hundredth of a unit thick, so nothing here
/// has a margin.
#pragma once

#include <array>
#include <optional>

#include "engine/math/math.h"

namespace engine::geometry {

/// Every point within `Radius` of a box. A sphere's core is a point, a capsule's an upright line; a box has no radius.
struct Convex {
  Vector3 Center{0};
  glm::mat3 Axes{1};
  Vector3 Core{0};  ///< Half sizes.
  float Radius = 0;

  bool operator==(const Convex&) const = default;
};

/// Its front is the side that cross(b - a, c - a) points to.
using Triangle = std::array<Vector3, 3>;

/// A sphere that moves along a line; a ray when it has no radius.
struct Sweep {
  Vector3 Origin{0};
  Vector3 Direction{0, 0, 1};  ///< Of length 1.
  float Length = 0;
  float Radius = 0;
};

/// Where a sweep first touches something. One that starts in touch has distance 0 and no point.
struct Impact {
  float Distance = 0;
  Vector3 Point{0};
  Vector3 Normal{0};
};

/// Half the size of the upright box around the shape.
Vector3 Reach(const Convex& shape);
Vector3 Normal(const Triangle& triangle);

/// The point itself when it is inside.
Vector3 ClosestPoint(const Convex& shape, Vector3 point);
Vector3 ClosestPoint(const Triangle& triangle, Vector3 point);

std::optional<Impact> Cast(const Sweep& sweep, const Convex& shape);
/// A ray passes through a triangle's back; a sphere does not.
std::optional<Impact> Cast(const Sweep& sweep, const Triangle& triangle);

bool Overlap(const Convex& a, const Convex& b);
bool Overlap(const Convex& shape, const Triangle& triangle);

/// The faces of the smallest box around the shape that shares its axes.
std::array<Triangle, 12> BoxFaces(const Convex& shape);

}  // namespace engine::geometry
