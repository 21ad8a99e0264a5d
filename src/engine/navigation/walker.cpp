/*
 * Moves one agent along a Detour path corridor and around obstacle circles, which the mesh knows
 * nothing about. Place puts the walker on the mesh and must succeed before Plan fills the
 * corridor; Walk and Shift then move it, both through MoveTo. Circles are applied on top of the
 * mesh: points inside one are pushed to its rim, and straight legs that cross one are bent around
 * it.
 */
#include "engine/navigation/walker.h"

#include <recastnavigation/DetourPathCorridor.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

namespace engine {
namespace {

constexpr int kMaxPathPolygons = 256;
constexpr int kMaxCorners = 8;
constexpr float kArrived = 0.02f;
constexpr float kAnyDistance = std::numeric_limits<float>::max();

float FlatDistance(Vector3 a, Vector3 b) { return glm::length(Flat(b - a)); }

/// The way from one point to another: straight, or tangent, arc and tangent when a circle is between them.
struct Leg {
  Vector3 Next;
  float Length;
};

// Works with angles around the centre. The arc is what remains of the turn from start to end after
// the angles up to both tangent points. With radius 1 and points 2 away on opposite sides, it is
// 3.14 - 1.05 - 1.05 = 1.05, and the length is 1.73 + 1.05 + 1.73 = 4.51. No arc means that the
// straight line is clear. Points inside count as on the rim, which keeps acos and the root in
// range.
std::optional<Leg> LegAround(Vector3 center, float radius, Vector3 from, Vector3 to) {
  constexpr float kArcStep = 0.2f;  // Radians: the longest piece of rim that is walked as a straight line.
  constexpr float kGrazing = 0.01f;
  const Vector3 start = Flat(from - center);
  const Vector3 end = Flat(to - center);
  const float startDistance = std::max(glm::length(start), radius);
  const float endDistance = std::max(glm::length(end), radius);
  const float turn = std::atan2(start.z * end.x - start.x * end.z, glm::dot(start, end));
  const float startTangent = std::acos(radius / startDistance);
  const float arc = std::abs(turn) - startTangent - std::acos(radius / endDistance);
  if (arc <= kGrazing) return std::nullopt;

  // From afar the next point is the tangent point. On the rim that angle is 0, so the walker goes
  // on by 0.2 radians at a time, but not past the point where the arc ends.
  const float advance = std::min(std::max(startTangent, kArcStep), startTangent + arc);
  const float bearing = std::atan2(start.x, start.z) + std::copysign(advance, turn);
  const auto tangentLength = [&](float distance) { return std::sqrt(distance * distance - radius * radius); };
  return Leg{center + Vector3(std::sin(bearing), 0, std::cos(bearing)) * radius,
             tangentLength(startDistance) + arc * radius + tangentLength(endDistance)};
}

// Goes round the circle whose next point comes first. Others are met on later legs, so the length
// includes the detour around this one only.
Leg LegBetween(const Walkway& walkway, float clearance, Vector3 from, Vector3 to) {
  std::optional<Leg> nearest;
  for (const KeepOutCircle& circle : walkway.Circles) {
    const auto leg = LegAround(circle.Center, circle.Radius + clearance, from, to);
    if (leg && (!nearest || FlatDistance(from, leg->Next) < FlatDistance(from, nearest->Next))) nearest = leg;
  }
  return nearest.value_or(Leg{to, FlatDistance(from, to)});
}

}  // namespace

Vector3 Walkway::OutsideCircles(Vector3 point, float clearance, Vector3 exit) const {
  for (const KeepOutCircle& circle : Circles) {
    const float radius = circle.Radius + clearance;
    Vector3 outward = Flat(point - circle.Center);
    if (glm::length(outward) >= radius) continue;
    // The centre has no outward direction, so the side of the exit is taken, and if that is the
    // centre too, a fixed one.
    if (glm::length(outward) < kArrived) outward = Flat(exit - circle.Center);
    if (glm::length(outward) < kArrived) outward = {0, 0, 1};
    point = Vector3(circle.Center.x, point.y, circle.Center.z) + glm::normalize(outward) * radius;
  }
  return point;
}

std::optional<NavPoint> Walkway::Nearest(Vector3 point, float maxDistance, float clearance, Vector3 exit) const {
  if (!Mesh) return std::nullopt;
  const auto nearest = Mesh->Nearest(OutsideCircles(point, clearance, exit), maxDistance);
  // Measured again from the original point, because leaving a circle has already used up some of
  // the distance.
  return nearest && glm::distance(nearest->Position, point) <= maxDistance ? nearest : std::nullopt;
}

struct Walker::Corners {
  std::array<Vector3, kMaxCorners + 1> Points;
  int Count = 0;
};

Walker::Walker(const Walkway& walkway) : m_Walkway(walkway), m_Corridor(std::make_unique<dtPathCorridor>()) {
  m_Corridor->init(kMaxPathPolygons);
}

Walker::~Walker() = default;

void Walker::Place(Vector3 position, float radius) {
  const auto start = m_Walkway.Nearest(position, kAnyDistance, radius, position);
  m_Radius = radius;
  m_Placed = start.has_value();
  m_HasPath = false;
  if (!m_Placed) return;
  m_Position = start->Position;
  m_Corridor->reset(start->Polygon, &m_Position.x);
}

PathStatus Walker::Plan(Vector3 destination) {
  // With the walker as exit, a destination at the centre of an obstacle becomes the rim point on
  // the walker's side.
  auto end = m_Walkway.Nearest(destination, kAnyDistance, m_Radius, m_Position);
  m_HasPath = end.has_value();
  if (!end) return PathStatus::Invalid;

  const NavMesh& mesh = *m_Walkway.Mesh;
  const dtPolyRef start = m_Corridor->getFirstPoly();
  std::array<dtPolyRef, kMaxPathPolygons - 1> path;
  int count = 0;
  float blockedAt = 0;
  Vector3 wallNormal;
  mesh.Query().raycast(start, &m_Position.x, &end->Position.x, &mesh.Filter(), &blockedAt, &wallNormal.x, path.data(),
                       &count, path.size());
  // The straight ray is kept only if it ends unblocked on the right polygon. It ignores height, so
  // it can arrive on another level, below a bridge for instance.
  if (count == 0 || path[count - 1] != end->Polygon || blockedAt < 1) {
    mesh.Query().findPath(start, end->Polygon, &m_Position.x, &end->Position.x, &mesh.Filter(), path.data(), &count,
                          path.size());
  }
  m_HasPath = count > 0;
  if (!m_HasPath) return PathStatus::Invalid;

  const bool connected = mesh.Connected(start, end->Polygon);
  // The goal can be reached, but the path ran out of polygons or search nodes. Its target is then
  // a point on the last polygon found, and NeedsRestOfPath reports when that polygon is reached.
  m_PathIsCut = connected && path[count - 1] != end->Polygon;
  const Vector3 target = mesh.OnGround({end->Position, path[count - 1]});
  m_Corridor->setCorridor(&target.x, path.data(), count);
  return connected ? PathStatus::Complete : PathStatus::Partial;
}

bool Walker::NeedsRestOfPath() const { return m_HasPath && m_PathIsCut && m_Corridor->getPathCount() == 1; }

float Walker::RemainingDistance() const {
  if (!m_HasPath) return 0;
  const Corners corners = FindCorners();
  float distance = 0;
  for (int i = 0; i < corners.Count; ++i) {
    distance += LegBetween(m_Walkway, m_Radius, i == 0 ? m_Position : corners.Points[i - 1], corners.Points[i]).Length;
  }
  return distance;
}

bool Walker::IsNearEnd(float distance) const {
  return FlatDistance(m_Position, glm::make_vec3(m_Corridor->getTarget())) < distance;
}

// Spends the distance leg by leg: with 1 to go and a corner at 0.4, 0.6 is left for the next leg.
// Corners are looked up anew each time, since a move changes the corridor. Returns the direction
// of the last leg, or zero if there was none.
Vector3 Walker::Walk(float distance) {
  constexpr int kMaxLegs = 16;
  Vector3 direction(0);
  for (int leg = 0; m_HasPath && distance > 0 && leg < kMaxLegs; ++leg) {
    const Corners corners = FindCorners();
    const Vector3 ahead = Flat(LegBetween(m_Walkway, m_Radius, m_Position, corners.Points[0]).Next - m_Position);
    const float length = glm::length(ahead);
    if (length == 0 || (corners.Count == 1 && length < kArrived)) break;
    direction = ahead / length;
    CutCorner(corners);
    MoveTo(m_Position + direction * std::min(length, distance));
    distance -= length;
  }
  return direction;
}

void Walker::Shift(Vector3 offset) { MoveTo(m_Position + offset); }

Walker::Corners Walker::FindCorners() const {
  const NavMesh& mesh = *m_Walkway.Mesh;
  std::array<Vector3, kMaxCorners> found;
  std::array<unsigned char, kMaxCorners> flags;
  std::array<dtPolyRef, kMaxCorners> polygons;
  const int count =
      m_Corridor->findCorners(&found[0].x, flags.data(), polygons.data(), kMaxCorners, &mesh.Query(), &mesh.Filter());
  Corners corners;
  for (int i = 0; i < count && !(flags[i] & DT_STRAIGHTPATH_END); ++i) {
    // A corner covered by a circle can never be reached, so it is left out and the leg goes on to
    // the next.
    const bool isFree = m_Walkway.OutsideCircles(found[i], m_Radius, m_Position) == found[i];
    if (isFree) corners.Points[corners.Count++] = found[i];
  }
  // Added in any case, so there is at least one corner, which Walk relies on.
  corners.Points[corners.Count++] = glm::make_vec3(m_Corridor->getTarget());
  return corners;
}

/// A search over large polygons, or a push from a neighbour, leaves corners in open ground; this looks past them.
void Walker::CutCorner(const Corners& corners) {
  if (corners.Count < 2) return;
  constexpr float kShortOfTheWall = 0.98f;
  const NavMesh& mesh = *m_Walkway.Mesh;
  const Vector3 second = corners.Points[1];
  // Corners touch the walls, so a ray over the full length could hit one; for a corner 10 away it
  // stops at 9.8.
  m_Corridor->optimizePathVisibility(&second.x, FlatDistance(m_Position, second) * kShortOfTheWall, &mesh.Query(),
                                     &mesh.Filter());
}

void Walker::MoveTo(Vector3 point) {
  const NavMesh& mesh = *m_Walkway.Mesh;
  // Circles come first and the mesh last, so the walker stays on the mesh even where a circle
  // pushes it against a wall. The position is read back because the corridor may stop short of the
  // point.
  point = m_Walkway.OutsideCircles(point, m_Radius, m_Position);
  m_Corridor->movePosition(&point.x, &mesh.Query(), &mesh.Filter());
  m_Position = glm::make_vec3(m_Corridor->getPos());
}

}  // namespace engine
