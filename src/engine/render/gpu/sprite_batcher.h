/// Gathers textured triangles, of particles or of the interface, into as few draws as keep the picture the same.
#pragma once

#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/gpu/image_cache.h"
#include "engine/render/gpu/program.h"

namespace engine::gpu {

class SpriteBatcher {
 public:
  SpriteBatcher(ProgramCache& programs, ImageCache& images);

  /// A piece of the interface. It joins an earlier draw when nothing that it overlaps comes between.
  void Add(const OverlayList& list, const OverlayList::Triangles& piece);
  /// Covers `area` with the same area of a picture of the whole `screen`.
  void AddBackdrop(const Image& picture, glm::vec2 screen, const PixelRect& area, Rgba8 tint);
  void Add(const SpriteDraw& sprite, const Viewpoint& view, const PixelRect& clip = {});
  /// Draws what was added into the bound target.
  void Flush(const glm::mat4& toClip, DepthMode depth);

 private:
  struct Vertex {
    glm::vec3 Position;
    glm::vec2 Uv;
    Rgba8 Color;
  };
  struct State {
    const Image* Picture;
    Blend Mixing;
    PixelRect Clip;

    bool operator==(const State&) const = default;
  };
  struct Batch {
    State Settings;
    std::vector<PixelRect> Covered;
    std::vector<std::uint32_t> Indices;
  };

  Batch& BatchFor(const State& state, const PixelRect& area);
  void AddQuad(const State& state, const std::array<Vertex, 4>& corners);

  ProgramCache& m_Programs;
  ImageCache& m_Images;
  Geometry m_Geometry;
  std::vector<Vertex> m_Vertices;
  std::vector<Batch> m_Batches;
};

}  // namespace engine::gpu
