/*
 * Builds flat ground from code, so that tests need no mesh asset; the collider takes its shape
 * straight from the generated grid.
 */
#include "support/shapes.h"

#include "engine/physics/collider.h"
#include "support/support.h"

namespace support {

using namespace engine;

std::shared_ptr<const Mesh> GridMesh(float size, int cells) {
  auto mesh = std::make_shared<Mesh>();
  for (int cell = 0; cell < cells * cells; ++cell) {
    for (const Vector2& corner : {Vector2(0, 0), {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}) {
      // With size 400 and 8 cells, cell 9 is column 1, row 1, and its corner (1, 1) lands at
      // (-100, -100). Corners are not shared between triangles.
      const Vector2 at = (Vector2(cell % cells, cell / cells) + corner) * (size / cells) - size / 2;
      mesh->Indices.push_back(mesh->Vertices.size());
      mesh->Vertices.push_back({{at.x, 0, at.y}});
    }
  }
  mesh->Parts.push_back({"", 0, static_cast<uint32_t>(mesh->Indices.size())});
  mesh->FitBounds();
  return mesh;
}

Handle<SceneObject> SpawnGround(float size, int cells) {
  const Handle<SceneObject> ground = Spawn("{name: Ground, layer: Terrain}");
  ground->AddComponent<MeshCollider>()->Shape = GridMesh(size, cells);
  return ground;
}

}  // namespace support
