/// A collider's shape where it stands in the world.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/geometry.h"

namespace engine {

class TriangleTree;

struct PlacedShape {
  /// The shape itself or, for a mesh, the box around it. That box stands in for a mesh that moves or meets another.
  geometry::Convex Hull;
  std::shared_ptr<const TriangleTree> Triangles;
  Vector3 MeshOrigin{0};
  Vector3 MeshScale{1};

  bool operator==(const PlacedShape&) const = default;

  /// Scaled away to nothing.
  bool IsEmpty() const;
  Bounds WorldBounds() const;
  Vector3 ClosestPoint(Vector3 point) const;
  std::optional<geometry::Impact> Cast(const geometry::Sweep& sweep) const;
  bool Overlaps(const geometry::Convex& other) const;
  /// Whether the two overlap or are less than about `gap` apart.
  bool Touches(const PlacedShape& other, float gap) const;
  /// A round shape gives the faces of its box.
  void AppendTriangles(std::vector<geometry::Triangle>& triangles) const;
};

}  // namespace engine
