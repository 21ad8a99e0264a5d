/// Follows a path over the navigation mesh and around the round obstacles, exactly, however long the stride.
#pragma once

#include <memory>
#include <span>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"

class dtPathCorridor;

namespace engine {

/// An obstacle as seen from above. Obstacles are steered around rather than cut out of the mesh, which keeps their
/// rims exact and a change of size free.
struct KeepOutCircle {
  Vector3 Center{0};
  float Radius = 0;

  bool operator==(const KeepOutCircle&) const = default;
};

/// What there is to walk on and around.
struct Walkway {
  std::shared_ptr<const NavMesh> Mesh;
  std::vector<KeepOutCircle> Circles;

  /// The point moved out to `clearance` beyond the rim of any circle that holds it. From a circle's very centre it
  /// leaves towards `exit`.
  Vector3 OutsideCircles(Vector3 point, float clearance, Vector3 exit) const;
  std::optional<NavPoint> Nearest(Vector3 point, float maxDistance, float clearance, Vector3 exit) const;
};

class Walker {
 public:
  explicit Walker(const Walkway& walkway);
  ~Walker();

  /// Stands at the walkable point nearest to `position`, with no path.
  void Place(Vector3 position, float radius);
  bool IsPlaced() const { return m_Placed; }
  Vector3 Position() const { return m_Position; }

  PathStatus Plan(Vector3 destination);
  /// The path was too long to hold whole, and its first part has been walked.
  bool NeedsRestOfPath() const;
  float RemainingDistance() const;
  bool IsNearEnd(float distance) const;

  /// Walks up to `distance` along the path, and returns the last direction taken: zero if there was nowhere to go.
  Vector3 Walk(float distance);
  /// Moves aside, as far as walls and circles allow.
  void Shift(Vector3 offset);

 private:
  /// The corners ahead, but for those inside a circle. The last is the path's end.
  struct Corners;
  Corners FindCorners() const;
  void CutCorner(const Corners& corners);
  void MoveTo(Vector3 point);

  const Walkway& m_Walkway;
  std::unique_ptr<dtPathCorridor> m_Corridor;
  Vector3 m_Position{0};
  float m_Radius = 0;
  bool m_Placed = false;
  bool m_HasPath = false;
  bool m_PathIsCut = false;
};

}  // namespace engine
