/*
 * Answers casts, overlaps and closest points for triangles and for convex shapes, which are a core
 * box grown by a radius. Sweeps step forward by closest points in Advance, except that a ray
 * without thickness meets a triangle by direct calculation. Overlaps of round shapes are sweeps
 * along their own core, while flat-sided ones are tested for a separating axis. The arithmetic
 * relies on sweep directions of length 1 and on axes that are at right angles and of length 1.
 */
#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry {
namespace {

using glm::cross;
using glm::dot;

Vector3 ClosestOnCore(const Convex& shape, Vector3 point) {
  // A vector times a matrix applies the transpose, which for such axes is the inverse, so this
  // goes from world to local.
  const Vector3 local = (point - shape.Center) * shape.Axes;
  const Vector3 clamped = glm::clamp(local, -shape.Core, shape.Core);
  // Inside the core the point itself is returned, untouched by rounding, so that its distance is
  // exactly zero.
  return clamped == local ? point : shape.Center + shape.Axes * clamped;
}

Vector3 ClosestOnSegment(Vector3 from, Vector3 to, Vector3 point) {
  const Vector3 along = to - from;
  const float squaredLength = dot(along, along);
  // A segment of no length has no direction to divide by.
  return squaredLength > 0 ? from + along * std::clamp(dot(point - from, along) / squaredLength, 0.0f, 1.0f) : from;
}

/// Whether a point lies over or under the triangle. The slack closes the cracks between neighbours.
bool Covers(const Triangle& triangle, Vector3 point) {
  constexpr float kSlack = 1e-5f;
  const Vector3 area = cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
  const float limit = -kSlack * dot(area, area);
  for (int i = 0; i < 3; ++i) {
    // Each product is the point's weight opposite that edge, times the squared area vector, so the
    // slack is a hundred-thousandth of the triangle's height. A triangle without area gives 0
    // against a limit of 0 and covers nothing.
    if (dot(cross(triangle[(i + 1) % 3] - triangle[i], point - triangle[i]), area) <= limit) return false;
  }
  return true;
}

/// Conservative advancement: the plane through the closest point has the whole shape behind it, so the sweep can
/// always move up to that plane.
std::optional<Impact> Advance(const Sweep& sweep, float shapeRadius, auto closestTo) {
  constexpr int kMaxSteps = 32;
  constexpr float kPrecision = 1e-6f;  // Of a coordinate, which is coarser the farther out it lies.
  constexpr float kNearOrigin = 100;
  constexpr float kStandOff = 1e-3f;  // Keeps a ray far enough from a sharp shape to tell the normal.
  Impact impact{.Normal = -sweep.Direction};
  const float clearance = sweep.Radius + shapeRadius;
  for (int step = 0; step < kMaxSteps && impact.Distance <= sweep.Length; ++step) {
    const Vector3 center = sweep.Origin + sweep.Direction * impact.Distance;
    const Vector3 closest = closestTo(center);
    const float separation = glm::distance(center, closest);
    const float gap = separation - clearance;
    // A sweep that starts in touch hits at distance 0, with the normal facing back along it.
    if (step == 0 && gap <= 0) return impact;
    // Closer than the stand-off, the difference of two nearly equal points is mostly rounding, so
    // the normal of the step before is kept.
    if (separation > kStandOff) impact.Normal = (center - closest) / separation;
    // The tolerance is 0.0001 at the origin and grows to 0.001 for a start 900 away, where
    // coordinates are coarser.
    if (gap <= kPrecision * (kNearOrigin + impact.Distance + glm::length(center))) {
      impact.Point = closest + impact.Normal * shapeRadius;
      return impact;
    }
    const float closing = -dot(impact.Normal, sweep.Direction);
    // Moving along the plane or away from it can never reach what lies behind it.
    if (closing <= 0) break;
    // With a gap of 2 and a direction 60 degrees off the normal, closing is 0.5 and the step is 4,
    // which ends at the plane and not beyond it.
    impact.Distance += gap / closing;
  }
  return std::nullopt;
}

std::optional<Impact> CastRay(const Sweep& ray, const Triangle& triangle) {
  const Vector3 normal = Normal(triangle);
  const float closing = -dot(normal, ray.Direction);
  // Turns away rays that run along the triangle or come from behind. A triangle without area has a
  // zero normal and ends here too.
  if (closing <= 0) return std::nullopt;
  const float distance = dot(ray.Origin - triangle[0], normal) / closing;
  if (distance < 0 || distance > ray.Length) return std::nullopt;
  const Vector3 point = ray.Origin + ray.Direction * distance;
  if (!Covers(triangle, point)) return std::nullopt;
  return Impact{distance, point, normal};
}

/// A sphere or a capsule is what a sphere covers on its way along the core.
Sweep AsSweep(const Convex& round) {
  // Starts at the lower end of the core and runs up its y axis, so the shape must have no core
  // along x or z. A sphere gives a length of 0.
  return {round.Center - round.Axes[1] * round.Core.y, round.Axes[1], 2 * round.Core.y, round.Radius};
}

// Half the box's extent along the axis, times the axis's length. The tests compare values scaled
// alike, so axes need not have length 1.
float ReachAlong(const Convex& box, Vector3 axis) { return dot(glm::abs(axis * box.Axes), box.Core); }

/// The separating axis test of a box against a flat-sided shape with the given edge directions.
bool AnyAxisSeparates(const Convex& box, const glm::mat3& edges, auto separates) {
  constexpr float kParallel = 1e-10f;
  for (int i = 0; i < 3; ++i) {
    if (separates(box.Axes[i])) return true;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const Vector3 axis = cross(box.Axes[i], edges[j]);
      // Nearly parallel edges give an axis that is little but rounding, which could claim a gap
      // where there is none.
      if (dot(axis, axis) > kParallel && separates(axis)) return true;
    }
  }
  return false;
}

}  // namespace

Vector3 Reach(const Convex& shape) {
  Vector3 reach(shape.Radius);
  // A box of half size 1 turned by 45 degrees reaches 0.707 + 0.707 = 1.414 along each of the two
  // turned directions.
  for (int i = 0; i < 3; ++i) reach += glm::abs(shape.Axes[i]) * shape.Core[i];
  return reach;
}

Vector3 Normal(const Triangle& triangle) {
  const Vector3 area = cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
  const float length = glm::length(area);
  // Without area the result is zero rather than a division by zero, and CastRay counts on that.
  return length > 0 ? area / length : area;
}

Vector3 ClosestPoint(const Convex& shape, Vector3 point) {
  const Vector3 onCore = ClosestOnCore(shape, point);
  const float distance = glm::distance(point, onCore);
  // A point inside comes back as it is, which also keeps a distance of zero out of the division.
  return distance <= shape.Radius ? point : onCore + (point - onCore) * (shape.Radius / distance);
}

Vector3 ClosestPoint(const Triangle& triangle, Vector3 point) {
  if (Covers(triangle, point)) {
    const Vector3 normal = Normal(triangle);
    // Over or under the face, the closest point is straight along the normal; otherwise it lies on
    // one of the edges searched below.
    return point - normal * dot(point - triangle[0], normal);
  }
  Vector3 best = triangle[0];
  for (int i = 0; i < 3; ++i) {
    const Vector3 onEdge = ClosestOnSegment(triangle[i], triangle[(i + 1) % 3], point);
    if (glm::distance(onEdge, point) < glm::distance(best, point)) best = onEdge;
  }
  return best;
}

std::optional<Impact> Cast(const Sweep& sweep, const Convex& shape) {
  return Advance(sweep, shape.Radius, [&](Vector3 point) { return ClosestOnCore(shape, point); });
}

std::optional<Impact> Cast(const Sweep& sweep, const Triangle& triangle) {
  // A ray hits the front side alone, whereas a thick sweep goes by distance and hits either side.
  if (sweep.Radius == 0) return CastRay(sweep, triangle);
  return Advance(sweep, 0, [&](Vector3 point) { return ClosestPoint(triangle, point); });
}

bool Overlap(const Convex& a, const Convex& b) {
  if (a.Radius > 0) return Cast(AsSweep(a), b).has_value();
  if (b.Radius > 0) return Cast(AsSweep(b), a).has_value();
  const auto separates = [&](Vector3 axis) {
    return std::abs(dot(b.Center - a.Center, axis)) > ReachAlong(a, axis) + ReachAlong(b, axis);
  };
  // The face directions of b are tried here and those of a in AnyAxisSeparates, with the nine edge
  // pairs: 15 axes in all. Boxes that just touch count as overlapping.
  return !separates(b.Axes[0]) && !separates(b.Axes[1]) && !separates(b.Axes[2]) &&
         !AnyAxisSeparates(a, b.Axes, separates);
}

bool Overlap(const Convex& shape, const Triangle& triangle) {
  if (shape.Radius > 0) return Cast(AsSweep(shape), triangle).has_value();
  // Corners are taken from the box's centre, so that the box spans -reach to reach on any axis.
  const glm::mat3 corners(triangle[0] - shape.Center, triangle[1] - shape.Center, triangle[2] - shape.Center);
  const glm::mat3 edges(corners[1] - corners[0], corners[2] - corners[1], corners[0] - corners[2]);
  const auto separates = [&](Vector3 axis) {
    const Vector3 along = axis * corners;
    const float reach = ReachAlong(shape, axis);
    return std::min({along.x, along.y, along.z}) > reach || std::max({along.x, along.y, along.z}) < -reach;
  };
  // The cross product of two edges is the triangle's own face direction, which AnyAxisSeparates
  // does not try.
  return !separates(cross(edges[0], edges[1])) && !AnyAxisSeparates(shape, edges, separates);
}

std::array<Triangle, 12> BoxFaces(const Convex& shape) {
  // A round shape is given the sharp box that encloses it.
  const Vector3 half = shape.Core + shape.Radius;
  std::array<Triangle, 12> faces;
  auto face = faces.begin();
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const int k = (i + 2) % 3;
    for (const float side : {-1.0f, 1.0f}) {
      const Vector3 middle = shape.Center + shape.Axes[i] * (half[i] * side);
      // The side flips this direction as well as the face's place, so that the corners of both
      // opposite faces run the same way round seen from outside and the normals point outwards.
      const Vector3 u = shape.Axes[j] * (half[j] * side);
      const Vector3 v = shape.Axes[k] * half[k];
      *face++ = {middle - u - v, middle + u - v, middle + u + v};
      *face++ = {middle - u - v, middle + u + v, middle - u + v};
    }
  }
  return faces;
}

}  // namespace engine::geometry
