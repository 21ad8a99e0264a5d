/// The walkable surface of a map, baked by Recast and searched by Detour. Only the navigation sources use this.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/nav_settings.h"
#include "engine/physics/geometry.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

struct NavPoint {
  Vector3 Position{0};
  uint32_t Polygon = 0;
};

class NavMesh {
 public:
  NavMesh(std::span<const geometry::Triangle> ground, const NavSettings& settings);
  ~NavMesh();

  /// The walkable point straight below or above `position`, else the one nearest to that column.
  std::optional<NavPoint> Nearest(Vector3 position, float maxDistance) const;
  /// Whether one can walk from one polygon to the other.
  bool Connected(uint32_t from, uint32_t to) const { return IslandOf(from) == IslandOf(to); }
  /// The point moved up or down onto its polygon.
  Vector3 OnGround(const NavPoint& point) const;

  dtNavMeshQuery& Query() const { return *m_Query; }
  const dtQueryFilter& Filter() const { return *m_Filter; }

 private:
  /// Numbers the islands and returns the area of each.
  std::vector<float> FindIslands();
  float FloodIsland(uint32_t seed, int island);
  void CloseAllIslandsBut(int island);
  std::vector<uint32_t> AllPolygons() const;
  int IslandOf(uint32_t polygon) const;

  std::unique_ptr<dtNavMesh> m_Mesh;
  std::unique_ptr<dtNavMeshQuery> m_Query;
  std::unique_ptr<dtQueryFilter> m_Filter;
  std::vector<std::vector<int>> m_Islands;  ///< By tile, then by polygon.
};

}  // namespace engine
