/// Triangles as the processor keeps them, shared by drawing, collision and fragmenting.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct MeshVertex {
  Vector3 Position{0};
  Vector3 Normal{0, 1, 0};
  Vector4 Tint{1};  ///< Linear RGBA, as glTF has it.
  Vector2 Uv{0};
};

/// A run of indices drawn with one material.
struct MeshPart {
  std::string Material;
  uint32_t FirstIndex = 0;
  uint32_t IndexCount = 0;
};

/// A triangle (a, b, c) faces along cross(b - a, c - a), which is clockwise on the screen.
struct Mesh {
  std::string Name;
  std::vector<MeshVertex> Vertices;
  std::vector<uint32_t> Indices;
  std::vector<MeshPart> Parts;
  Bounds LocalBounds;

  size_t TriangleCount() const { return Indices.size() / 3; }
  /// Sets `LocalBounds` from the vertices.
  void FitBounds();
};

}  // namespace engine
