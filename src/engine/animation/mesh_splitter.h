/// Cuts a mesh into shards.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/mesh.h"

namespace engine {

struct Shard {
  std::shared_ptr<const Mesh> Shape;  ///< Centred on its own origin, so that it tumbles about its middle.
  Vector3 Offset{0};                  ///< Where that origin lies in the whole mesh.
};

/// `count` compact groups of the mesh's triangles (fewer if it has fewer), each lined with a dark inside.
std::vector<Shard> SplitMesh(const Mesh& mesh, int count);

}  // namespace engine
