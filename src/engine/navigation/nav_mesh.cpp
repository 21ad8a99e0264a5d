/*
 * Owns a baked mesh with its Detour query and filter, and answers which walkable point is nearest
 * and which polygons are connected. Construction bakes, numbers the islands by flooding across
 * polygon links, and then, unless islands are kept, clears the flags of all but the largest. The
 * filter refuses polygons without flags, so searches that use it pass over closed islands.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/navigation/nav_bake.h"

namespace engine {
namespace {

constexpr int kMaxSearchNodes = 8192;
constexpr int kNoIsland = -1;

/// Keeps the point that is nearest across the ground; height only settles ties.
class NearestToColumn : public dtPolyQuery {
 public:
  NearestToColumn(const dtNavMeshQuery& query, Vector3 position) : m_Query(query), m_Position(position) {}

  void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
    for (const dtPolyRef polygon : std::span(polygons, count)) {
      Vector3 point;
      if (dtStatusFailed(m_Query.closestPointOnPoly(polygon, &m_Position.x, &point.x, nullptr))) continue;
      // Pairs compare their first part first, so height counts only between equal flat distances.
      // For a position at height 5 above a bridge at 4 and a road at 0, both are 0 away across the
      // ground, and the bridge wins with 1 against 5.
      const std::pair distance(dtVdist2D(&m_Position.x, &point.x), std::abs(point.y - m_Position.y));
      if (distance >= m_Distance) continue;
      m_Distance = distance;
      m_Best = {point, polygon};
    }
  }

  bool FoundWithin(float reach) const { return m_Distance.first <= reach; }
  const NavPoint& Best() const { return m_Best; }

 private:
  const dtNavMeshQuery& m_Query;
  Vector3 m_Position;
  NavPoint m_Best;
  std::pair<float, float> m_Distance{std::numeric_limits<float>::infinity(), 0};
};

// Sums a fan of triangles around corner 0, seen from above. dtTriArea2D gives twice the area,
// hence the half: a 2 by 3 rectangle is 6 / 2 + 6 / 2 = 6.
float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
  const auto corner = [&](int i) { return &tile.verts[3 * polygon.verts[i]]; };
  float area = 0;
  for (int i = 2; i < polygon.vertCount; ++i) area += std::abs(dtTriArea2D(corner(0), corner(i - 1), corner(i))) / 2;
  return area;
}

}  // namespace

NavMesh::NavMesh(std::span<const geometry::Triangle> ground, const NavSettings& settings)
    : m_Mesh(BakeNavMesh(ground, settings)),
      m_Query(std::make_unique<dtNavMeshQuery>()),
      m_Filter(std::make_unique<dtQueryFilter>()) {
  m_Query->init(m_Mesh.get(), kMaxSearchNodes);
  const std::vector<float> areas = FindIslands();
  // The index of an area is the number of its island. Without any polygons this yields 0, and
  // there is nothing to close.
  if (!settings.KeepIslands) CloseAllIslandsBut(static_cast<int>(std::ranges::max_element(areas) - areas.begin()));
}

// Defined here because the header only declares the Detour types, which must be complete to be
// deleted.
NavMesh::~NavMesh() = default;

std::optional<NavPoint> NavMesh::Nearest(Vector3 position, float maxDistance) const {
  constexpr float kFirstReach = 0.5f;
  constexpr float kFarthestReach = 2048;
  if (!dtVisfinite(&position.x)) return std::nullopt;
  // Callers may pass the largest float to mean any distance; the cap keeps the box finite and ends
  // the loop.
  maxDistance = std::min(maxDistance, kFarthestReach);
  NearestToColumn search(*m_Query, position);
  // Widens the box from 0.5 to 2, 8 and so on until the best point lies within its reach. A find
  // in a corner of the box is not enough: with a reach of 2, a point at (1.9, 1.9) is 2.7 away,
  // while one at (2.2, 0) is nearer but outside.
  for (float reach = kFirstReach;; reach *= 4) {
    const Vector3 box(reach, maxDistance, reach);
    m_Query->queryPolygons(&position.x, &box.x, m_Filter.get(), &search);
    if (search.FoundWithin(reach)) break;
    if (reach >= maxDistance) return std::nullopt;
  }
  if (glm::distance(search.Best().Position, position) > maxDistance) return std::nullopt;
  return search.Best();
}

// A point beside its polygon is moved sideways to the nearest place on it. If the query fails, the
// position comes back unchanged.
Vector3 NavMesh::OnGround(const NavPoint& point) const {
  Vector3 onGround = point.Position;
  m_Query->closestPointOnPoly(point.Polygon, &point.Position.x, &onGround.x, nullptr);
  return onGround;
}

std::vector<float> NavMesh::FindIslands() {
  const dtNavMesh& mesh = *m_Mesh;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    // Empty tiles get an empty list, so that the index stays that of the tile.
    const dtMeshHeader* header = mesh.getTile(i)->header;
    m_Islands.emplace_back(header ? header->polyCount : 0, kNoIsland);
  }
  std::vector<float> areas;
  for (const uint32_t polygon : AllPolygons()) {
    if (IslandOf(polygon) == kNoIsland) areas.push_back(FloodIsland(polygon, static_cast<int>(areas.size())));
  }
  return areas;
}

// Walks the links with a stack of its own. A polygon can be pushed by several neighbours before
// its turn, so the number is tested when it is popped, and its area counts once.
float NavMesh::FloodIsland(uint32_t seed, int island) {
  float area = 0;
  std::vector<uint32_t> open{seed};
  while (!open.empty()) {
    const uint32_t reference = open.back();
    open.pop_back();
    if (IslandOf(reference) != kNoIsland) continue;
    m_Islands[m_Mesh->decodePolyIdTile(reference)][m_Mesh->decodePolyIdPoly(reference)] = island;
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    m_Mesh->getTileAndPolyByRefUnsafe(reference, &tile, &polygon);
    area += AreaOf(*tile, *polygon);
    for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      open.push_back(tile->links[link].ref);
    }
  }
  return area;
}

void NavMesh::CloseAllIslandsBut(int island) {
  for (const uint32_t polygon : AllPolygons()) {
    if (IslandOf(polygon) != island) m_Mesh->setPolyFlags(polygon, 0);
  }
}

std::vector<uint32_t> NavMesh::AllPolygons() const {
  const dtNavMesh& mesh = *m_Mesh;
  std::vector<uint32_t> polygons;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    // The polygon index fills the lowest bits of a reference, so adding j to the base gives
    // polygon j of the tile.
    const uint32_t first = mesh.getPolyRefBase(mesh.getTile(i));
    for (uint32_t j = 0; j < m_Islands[i].size(); ++j) polygons.push_back(first + j);
  }
  return polygons;
}

int NavMesh::IslandOf(uint32_t polygon) const {
  return m_Islands[m_Mesh->decodePolyIdTile(polygon)][m_Mesh->decodePolyIdPoly(polygon)];
}

}  // namespace engine
