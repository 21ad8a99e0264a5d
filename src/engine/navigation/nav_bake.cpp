/*
 * Turns ground triangles into a tiled Detour mesh. The bounds of the ground fix a grid of square
 * tiles, the triangles are sorted into the tiles they can affect, and each tile with ground goes
 * through Recast: solid spans, walkable cells, regions, outlines, polygons. A tile is baked with a
 * border of its neighbours' ground, so that edges match across tiles. A step that fails throws and
 * ends the whole bake.
 */
#include "engine/navigation/nav_bake.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

using geometry::Triangle;

constexpr int kTileCells = 48;
constexpr float kCellHeight = 0.05f;
constexpr int kMaxTiles = 1 << 12;  // With the polygons, the 22 bits that a polygon reference has for both.
// Twelve bits for tiles and ten for polygons leave ten of a 32-bit reference for Detour's salt,
// the fewest it accepts.
constexpr int kMaxPolygonsPerTile = 1 << 10;

// In cells.
constexpr int kMinRegionArea = 8;
constexpr int kMergedRegionArea = 400;
constexpr float kMaxOutlineError = 1.1f;
constexpr float kHeightSampleDistance = 4;
constexpr float kMaxHeightError = 0.15f;

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The navigation mesh could not be baked");
}

class Baker {
 public:
  Baker(std::span<const Triangle> ground, const NavSettings& settings);
  std::unique_ptr<dtNavMesh> Bake();

 private:
  glm::ivec2 TileAt(Vector3 point) const;
  std::vector<std::vector<const Triangle*>> SortIntoTiles() const;
  Owned<rcCompactHeightfield> FindWalkableCells(glm::ivec2 tile, std::span<const Triangle* const> triangles);
  void AddTile(dtNavMesh& mesh, glm::ivec2 tile, rcCompactHeightfield& cells);
  dtNavMeshCreateParams DescribeTile(glm::ivec2 tile, const rcPolyMesh& polygons, const rcPolyMeshDetail& detail) const;

  std::span<const Triangle> m_Ground;
  NavSettings m_Settings;
  rcContext m_Context{false};
  float m_TileSize;
  int m_RadiusCells;
  int m_BorderCells;
  Vector3 m_Min;
  Vector3 m_Max;
  glm::ivec2 m_Tiles;
};

// Needs ground that is not empty and a cell size above 0, which BakeNavMesh checks first. With
// cells of 1 and a radius of 1, the border is 1 + 3 = 4 cells.
Baker::Baker(std::span<const Triangle> ground, const NavSettings& settings)
    : m_Ground(ground),
      m_Settings(settings),
      m_TileSize(kTileCells * settings.CellSize),
      m_RadiusCells(static_cast<int>(std::ceil(settings.AgentRadius / settings.CellSize))),
      m_BorderCells(m_RadiusCells + 3),
      m_Min(ground[0][0]),
      m_Max(m_Min) {
  for (const Triangle& triangle : ground) {
    for (const Vector3& corner : triangle) {
      m_Min = glm::min(m_Min, corner);
      m_Max = glm::max(m_Max, corner);
    }
  }
  m_Max.y += settings.AgentHeight;
  // Adding 1 after rounding down gives ground on the far edge a tile too: a width of 96 with tiles
  // of 48 makes 3, not 2.
  const Vector3 tiles = glm::floor((m_Max - m_Min) / m_TileSize) + 1.0f;
  // The negated test also catches a product that is not a number.
  if (!(tiles.x * tiles.z <= kMaxTiles)) throw std::runtime_error("The ground is too large for its cell size");
  m_Tiles = {tiles.x, tiles.z};
}

std::unique_ptr<dtNavMesh> Baker::Bake() {
  const dtNavMeshParams layout{
      {m_Min.x, m_Min.y, m_Min.z}, m_TileSize, m_TileSize, m_Tiles.x * m_Tiles.y, kMaxPolygonsPerTile};
  auto mesh = std::make_unique<dtNavMesh>();
  Require(dtStatusSucceed(mesh->init(&layout)));
  const auto triangles = SortIntoTiles();
  for (int i = 0; i < layout.maxTiles; ++i) {
    const glm::ivec2 tile(i % m_Tiles.x, i / m_Tiles.x);
    // Tiles without triangles are skipped, so the mesh can have empty slots.
    if (!triangles[i].empty()) AddTile(*mesh, tile, *FindWalkableCells(tile, triangles[i]));
  }
  return mesh;
}

// Bounds widened by the border can leave the grid, hence the clamp. The y of the result is the row
// along z.
glm::ivec2 Baker::TileAt(Vector3 point) const {
  const Vector3 tile = (point - m_Min) / m_TileSize;
  return glm::clamp(glm::ivec2(tile.x, tile.z), glm::ivec2(0), m_Tiles - 1);
}

// Lists a triangle in each tile that its bounds touch once widened by the border. With tiles of 48
// and a border of 4, ground from 45 to 47 reaches 41 to 51 and goes into tiles 0 and 1. The
// pointers lead into m_Ground.
std::vector<std::vector<const Triangle*>> Baker::SortIntoTiles() const {
  std::vector<std::vector<const Triangle*>> tiles(m_Tiles.x * m_Tiles.y);
  const float border = m_BorderCells * m_Settings.CellSize;
  for (const Triangle& triangle : m_Ground) {
    const glm::ivec2 first = TileAt(glm::min(triangle[0], glm::min(triangle[1], triangle[2])) - border);
    const glm::ivec2 last = TileAt(glm::max(triangle[0], glm::max(triangle[1], triangle[2])) + border);
    for (int z = first.y; z <= last.y; ++z) {
      for (int x = first.x; x <= last.x; ++x) tiles[z * m_Tiles.x + x].push_back(&triangle);
    }
  }
  return tiles;
}

Owned<rcCompactHeightfield> Baker::FindWalkableCells(glm::ivec2 tile, std::span<const Triangle* const> triangles) {
  const int size = kTileCells + 2 * m_BorderCells;
  // Height rounds up and step rounds down, so that rounding errs on the strict side: a height of
  // 1.98 takes 40 cells, a step of 0.98 only 19.
  const int height = static_cast<int>(std::ceil(m_Settings.AgentHeight / kCellHeight));
  const int step = static_cast<int>(m_Settings.MaxStep / kCellHeight);
  // With cells of 1 and a border of 4, tile 1 starts at 48 - 4 = 44, and its 56 cells end at 100,
  // 4 past its own edge at 96.
  const glm::vec2 corner = glm::vec2(tile * kTileCells - m_BorderCells) * m_Settings.CellSize;
  const Vector3 min = m_Min + Vector3(corner.x, 0, corner.y);
  const Vector3 max(min.x + size * m_Settings.CellSize, m_Max.y, min.z + size * m_Settings.CellSize);

  rcHeightfield solid;
  Require(rcCreateHeightfield(&m_Context, solid, size, size, &min.x, &max.x, m_Settings.CellSize, kCellHeight));
  const float minUpward = std::cos(glm::radians(m_Settings.MaxSlope));
  for (const Triangle* triangle : triangles) {
    const auto& [a, b, c] = *triangle;
    // A slope limit of 40 degrees asks for a y above about 0.77. Steep and downward faces are
    // still rasterized, because they take up room that an agent cannot pass through.
    const unsigned char area = geometry::Normal(*triangle).y > minUpward ? RC_WALKABLE_AREA : RC_NULL_AREA;
    Require(rcRasterizeTriangle(&m_Context, &a.x, &b.x, &c.x, area, solid, step));
  }
  // Opens unwalkable spans that rise no more than a step above walkable ones, such as kerbs. Run
  // after the height filter, it could reopen spans which that one had closed.
  rcFilterLowHangingWalkableObstacles(&m_Context, step, solid);
  rcFilterWalkableLowHeightSpans(&m_Context, height, solid);

  Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&m_Context, height, step, solid, *cells));
  // Pulling the edges in by the radius lets later searches treat the agent as a point.
  Require(rcErodeWalkableArea(&m_Context, m_RadiusCells, *cells));
  return cells;
}

void Baker::AddTile(dtNavMesh& mesh, glm::ivec2 tile, rcCompactHeightfield& cells) {
  Require(rcBuildDistanceField(&m_Context, cells));
  // Border cells get no region of their own to outline, so neighbouring tiles do not overlap.
  Require(rcBuildRegions(&m_Context, cells, m_BorderCells, kMinRegionArea, kMergedRegionArea));
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildContours(&m_Context, cells, kMaxOutlineError, kTileCells, *outlines));
  if (outlines->nconts == 0) return;

  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  Require(rcBuildPolyMesh(&m_Context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
  if (polygons->npolys == 0) return;
  // Detour's default filter refuses a polygon whose flags are 0, which is how NavMesh closes
  // islands later.
  std::fill_n(polygons->flags, polygons->npolys, 1);
  const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  Require(rcBuildPolyMeshDetail(&m_Context, *polygons, cells, kHeightSampleDistance * m_Settings.CellSize,
                                kMaxHeightError, *detail));

  dtNavMeshCreateParams description = DescribeTile(tile, *polygons, *detail);
  unsigned char* data = nullptr;
  int dataSize = 0;
  Require(polygons->npolys <= kMaxPolygonsPerTile && dtCreateNavMeshData(&description, &data, &dataSize));
  // DT_TILE_FREE_DATA hands the block to the mesh, which frees it with the tile.
  Require(dtStatusSucceed(mesh.addTile(data, dataSize, DT_TILE_FREE_DATA, 0, nullptr)));
}

// The result borrows the arrays of both meshes, so they must live until Detour has packed it.
// Vertices are counted in cells from bmin, which is why cs and ch go along.
dtNavMeshCreateParams Baker::DescribeTile(glm::ivec2 tile, const rcPolyMesh& polygons,
                                          const rcPolyMeshDetail& detail) const {
  dtNavMeshCreateParams description{};
  description.verts = polygons.verts;
  description.vertCount = polygons.nverts;
  description.polys = polygons.polys;
  description.polyFlags = polygons.flags;
  description.polyAreas = polygons.areas;
  description.polyCount = polygons.npolys;
  description.nvp = polygons.nvp;
  description.detailMeshes = detail.meshes;
  description.detailVerts = detail.verts;
  description.detailVertsCount = detail.nverts;
  description.detailTris = detail.tris;
  description.detailTriCount = detail.ntris;
  description.tileX = tile.x;
  description.tileY = tile.y;
  rcVcopy(description.bmin, polygons.bmin);
  rcVcopy(description.bmax, polygons.bmax);
  description.walkableHeight = m_Settings.AgentHeight;
  description.walkableRadius = m_Settings.AgentRadius;
  description.walkableClimb = m_Settings.MaxStep;
  description.cs = polygons.cs;
  description.ch = polygons.ch;
  description.buildBvTree = true;
  return description;
}

}  // namespace

std::unique_ptr<dtNavMesh> BakeNavMesh(std::span<const Triangle> ground, const NavSettings& settings) {
  if (ground.empty()) throw std::runtime_error("A navigation surface has no solid collider to bake from");
  if (!(settings.CellSize > 0)) throw std::runtime_error("A navigation surface needs a cell size above 0");
  return Baker(ground, settings).Bake();
}

}  // namespace engine
