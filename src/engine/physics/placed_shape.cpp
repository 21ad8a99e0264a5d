/*
 * Answers bounds, distance, cast and overlap questions for a placed collider. A plain shape goes
 * straight to the geometry functions with its Hull. For a mesh, VisitAlong carries the query's box
 * into the mesh's own space, lets the tree pick candidate triangles, and hands them back in world
 * space for the exact test. The triangles are shared and never changed; placing and scaling happen
 * on each visit.
 */
#include "engine/physics/placed_shape.h"

#include <limits>

#include "engine/physics/triangle_tree.h"

namespace engine {
namespace {

using geometry::Convex;
using geometry::Triangle;

Triangle ToWorld(const PlacedShape& mesh, Triangle triangle) {
  for (Vector3& corner : triangle) corner = mesh.MeshOrigin + mesh.Hull.Axes * (corner * mesh.MeshScale);
  const bool mirrored = mesh.MeshScale.x * mesh.MeshScale.y * mesh.MeshScale.z < 0;
  // A negative product of scales mirrors the mesh and would turn its fronts to the back; swapping
  // two corners turns them round again. A scale of (-1, -1, 1) has product 1 and is just a
  // rotation, so it needs no swap.
  if (mirrored) std::swap(triangle[1], triangle[2]);
  return triangle;
}

/// Visits, in world space, the triangles that an upright box may meet on its way.
void VisitAlong(const PlacedShape& mesh, Vector3 from, Vector3 to, Vector3 reach, auto visit) {
  // The inverse of ToWorld. A vector on the left of a matrix is multiplied by its transpose, which
  // undoes a rotation.
  const auto toLocal = [&](Vector3 point) { return ((point - mesh.MeshOrigin) * mesh.Hull.Axes) / mesh.MeshScale; };
  // The upright box is tilted as the mesh sees it, so a larger box around it is used. A reach of
  // (1, 1, 1) with the mesh turned 45 degrees about y becomes (1.41, 1, 1.41).
  const Vector3 localReach = geometry::Reach({.Axes = glm::transpose(mesh.Hull.Axes), .Core = reach});
  mesh.Triangles->VisitAlong(toLocal(from), toLocal(to), localReach / glm::abs(mesh.MeshScale),
                             [&](const Triangle& triangle) { visit(ToWorld(mesh, triangle)); });
}

// A box grows along its axes and keeps sharp corners, so an amount of 0.05 reaches about 0.087 at
// a corner.
Convex Grown(Convex shape, float amount) {
  if (shape.Radius > 0) {
    shape.Radius += amount;
  } else {
    shape.Core += amount;
  }
  return shape;
}

}  // namespace

bool PlacedShape::IsEmpty() const {
  // One axis scaled to 0 is enough for a mesh, as VisitAlong divides by the scale. A plain hull is
  // empty only when it has no size in any axis.
  if (Triangles) return MeshScale.x * MeshScale.y * MeshScale.z == 0;
  return Hull.Radius <= 0 && Hull.Core == Vector3(0);
}

Bounds PlacedShape::WorldBounds() const {
  const Vector3 reach = geometry::Reach(Hull);
  return Bounds::Between(Hull.Center - reach, Hull.Center + reach);
}

Vector3 PlacedShape::ClosestPoint(Vector3 point) const {
  if (!Triangles || IsEmpty()) return geometry::ClosestPoint(Hull, point);
  Vector3 best = point;
  float bestDistance = std::numeric_limits<float>::infinity();
  bool behindSurface = false;
  VisitAlong(*this, Hull.Center, Hull.Center, geometry::Reach(Hull), [&](const Triangle& triangle) {
    const Vector3 closest = geometry::ClosestPoint(triangle, point);
    const float distance = glm::distance(closest, point);
    if (distance >= bestDistance) return;
    best = closest;
    bestDistance = distance;
    behindSurface = glm::dot(point - closest, geometry::Normal(triangle)) < 0;
  });
  // A point behind the nearest triangle and within the hull's box counts as inside and is its own
  // answer. Behind the surface but outside the box, it still gets the point on the surface.
  return behindSurface && geometry::ClosestPoint(Hull, point) == point ? point : best;
}

std::optional<geometry::Impact> PlacedShape::Cast(const geometry::Sweep& sweep) const {
  if (!Triangles) return geometry::Cast(sweep, Hull);
  std::optional<geometry::Impact> first;
  const Vector3 end = sweep.Origin + sweep.Direction * sweep.Length;
  VisitAlong(*this, sweep.Origin, end, Vector3(sweep.Radius), [&](const Triangle& triangle) {
    const auto impact = geometry::Cast(sweep, triangle);
    if (impact && (!first || impact->Distance < first->Distance)) first = impact;
  });
  return first;
}

bool PlacedShape::Overlaps(const Convex& other) const {
  if (!Triangles) return geometry::Overlap(other, Hull);
  bool overlaps = false;
  // The visit cannot be cut short, so the flag at least spares the remaining triangles the exact
  // test.
  VisitAlong(*this, other.Center, other.Center, geometry::Reach(other),
             [&](const Triangle& triangle) { overlaps = overlaps || geometry::Overlap(other, triangle); });
  return overlaps;
}

bool PlacedShape::Touches(const PlacedShape& other, float gap) const {
  // Of two meshes the larger keeps its triangles.
  const bool mineCount = Triangles && (!other.Triangles || glm::length(Hull.Core) > glm::length(other.Hull.Core));
  return mineCount ? Overlaps(Grown(other.Hull, gap)) : other.Overlaps(Grown(Hull, gap));
}

void PlacedShape::AppendTriangles(std::vector<Triangle>& triangles) const {
  if (IsEmpty()) return;
  const auto append = [&](const Triangle& triangle) { triangles.push_back(triangle); };
  if (Triangles) {
    VisitAlong(*this, Hull.Center, Hull.Center, geometry::Reach(Hull), append);
  } else {
    for (const Triangle& face : geometry::BoxFaces(Hull)) append(face);
  }
}

}  // namespace engine
