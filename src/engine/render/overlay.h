/// What the interface draws over the 3D scene in one frame, in back-to-front order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

class Camera;
class ParticleSystem;
class Texture;

/// Red, green, blue and plain opacity.
using Rgba8 = std::array<std::uint8_t, 4>;

/// A rectangle in pixels from the bottom left of the screen; by default, everything.
struct PixelRect {
  static constexpr float kFar = 1e6f;

  glm::vec2 Min{-kFar};
  glm::vec2 Max{kFar};

  bool Overlaps(const PixelRect& other) const {
    return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
  }
  bool Contains(const PixelRect& other) const {
    return Min.x <= other.Min.x && other.Max.x <= Max.x && Min.y <= other.Min.y && other.Max.y <= Max.y;
  }
  bool operator==(const PixelRect&) const = default;
};

struct OverlayVertex {
  glm::vec2 Position{0};                                     ///< Pixels from the bottom left of the screen.
  glm::vec2 Uv{0};                                           ///< (0, 0) is the top left of the texture.
  Rgba8 Color = {255, 255, 255, 255};
};

/// Add each widget as it comes. The back end packs sprites into an atlas, rasterises an SVG for the size at which it
/// shows (judged by the piece's first triangle), and merges pieces into few draws wherever the order cannot be seen.
/// Textures, particle systems and cameras are borrowed until the frame has been drawn.
class OverlayList {
 public:
  struct Triangles {
    const Texture* Picture;  ///< None draws plain colour.
    PixelRect Clip;
    bool Additive;
    std::uint32_t FirstVertex, VertexCount, FirstIndex, IndexCount;
  };
  struct Particles {
    const ParticleSystem* System;
    glm::mat4 WorldToPixels;
    PixelRect Clip;
    float Opacity;
  };
  struct Blur {
    PixelRect Area;
    Rgba8 Tint;
  };
  struct Layer {
    float Depth;
  };
  struct CameraView {
    const Camera* Source;
  };
  using Item = std::variant<Triangles, Particles, Blur, Layer, CameraView>;

  /// Indices count from the first of `vertices`. Either winding is drawn.
  void AddTriangles(std::span<const OverlayVertex> vertices, std::span<const std::uint32_t> indices,
                    const Texture* texture, const PixelRect& clip = {}, bool additive = false);
  /// Four vertices a quad, as triangles 0, 1, 2 and 2, 3, 0.
  void AddQuads(std::span<const OverlayVertex> vertices, const Texture* texture, const PixelRect& clip = {},
                bool additive = false);
  /// A particle system on the interface's layer, which no 3D camera draws, seen along +z.
  void AddParticles(const ParticleSystem& system, const glm::mat4& worldToPixels, const PixelRect& clip = {},
                    float opacity = 1);
  /// Covers `area` with a blurred copy of everything drawn so far, multiplied by `tint`.
  void AddBlur(const PixelRect& area, Rgba8 tint);
  /// Starts a layer: the 3D cameras whose `Depth` is lower, and which have not drawn yet, draw first. The first camera
  /// always draws under everything; those left over at the end draw over everything.
  void BeginLayer(float depth);
  /// Draws a camera at exactly this point (a model inside a screen) instead of at its `Depth`.
  void AddCamera(const Camera& camera);
  void Clear();

  std::span<const Item> Items() const { return m_Items; }
  std::span<const OverlayVertex> Vertices(const Triangles& piece) const;
  std::span<const std::uint32_t> Indices(const Triangles& piece) const;

 private:
  void Finish(std::span<const OverlayVertex> vertices, std::size_t firstIndex, const Texture* texture,
              const PixelRect& clip, bool additive);

  std::vector<Item> m_Items;
  std::vector<OverlayVertex> m_Vertices;
  std::vector<std::uint32_t> m_Indices;
};

}  // namespace engine
