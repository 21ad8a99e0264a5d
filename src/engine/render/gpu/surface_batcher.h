/// Draws the surfaces of one material in few calls. A mesh that is large, or stands many times, is instanced from its
/// own buffers; all the small, rare ones and the ribbons are posed by the processor and go together in one draw.
#pragma once

#include <unordered_map>

#include "engine/render/draw_queue.h"
#include "engine/render/gpu/device.h"

namespace engine::gpu {

/// Calls `visit` with each run of neighbours whose `key` is equal.
template <class T>
void ForEachRun(std::span<const T> items, auto key, auto visit) {
  while (!items.empty()) {
    std::size_t count = 1;
    while (count < items.size() && key(items[count]) == key(items.front())) ++count;
    visit(items.first(count));
    items = items.subspan(count);
  }
}

class SurfaceBatcher {
 public:
  SurfaceBatcher();

  /// Draws with the current program and state. `surfaces` come in the order of `DrawQueue::Sort`.
  void Draw(std::span<const SurfaceDraw> surfaces, std::span<const SurfaceVertex> ribbonVertices);
  /// Frees the meshes that nothing else holds any more.
  void BeginFrame();

 private:
  struct Prepared {
    std::vector<SurfaceVertex> Vertices;
    std::optional<Geometry> Buffers;
  };

  Prepared& Prepare(const std::shared_ptr<const Mesh>& mesh);
  void DrawInstanced(std::span<const SurfaceDraw> copies);
  void MergeMesh(const SurfaceDraw& surface);
  void MergeStrip(std::span<const SurfaceVertex> strip);

  std::unordered_map<std::shared_ptr<const Mesh>, Prepared> m_Meshes;
  Geometry m_Merged;
  std::vector<SurfaceVertex> m_MergedVertices;
  std::vector<std::uint32_t> m_MergedIndices;
};

}  // namespace engine::gpu
