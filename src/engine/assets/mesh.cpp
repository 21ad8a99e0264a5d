/*
 * Fits the box from the first vertex, not the origin, which may lie outside; no vertices give a
 * point.
 */
#include "engine/assets/mesh.h"

namespace engine {

void Mesh::FitBounds() {
  Vector3 min = Vertices.empty() ? Vector3(0) : Vertices.front().Position;
  Vector3 max = min;
  for (const MeshVertex& vertex : Vertices) {
    min = glm::min(min, vertex.Position);
    max = glm::max(max, vertex.Position);
  }
  LocalBounds = Bounds::Between(min, max);
}

}  // namespace engine
