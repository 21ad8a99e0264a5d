/// Small meshes for tests and benchmarks.
#pragma once

#include <memory>

#include "engine/assets/mesh.h"
#include "engine/scene/scene_object.h"

namespace support {

/// A level square around the origin that faces up, of `cells` x `cells` x 2 triangles.
std::shared_ptr<const engine::Mesh> GridMesh(float size, int cells);

/// Such a square as a mesh collider on the layer Terrain.
engine::Handle<engine::SceneObject> SpawnGround(float size = 400, int cells = 8);

}  // namespace support
