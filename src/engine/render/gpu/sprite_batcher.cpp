/*
 * Collects overlay pieces, backdrops and sprites as triangles in one vertex list, and merges them
 * into batches where their order allows. Pieces and sprites get a region from the image cache that
 * suits their size on screen, and their corners are mapped into it. `Flush` draws the batches in
 * order and empties the lists. Batches hold plain pointers to pictures, so the flush must come
 * before the image cache begins its next frame.
 */
#include "engine/render/gpu/sprite_batcher.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace engine::gpu {
namespace {

using Kind = Attribute::Kind;

PixelRect AreaOf(std::span<const OverlayVertex> vertices) {
  PixelRect area{vertices.front().Position, vertices.front().Position};
  for (const OverlayVertex& vertex : vertices) {
    area = {glm::min(area.Min, vertex.Position), glm::max(area.Max, vertex.Position)};
  }
  return area;
}

glm::vec2 SizeOf(const Texture* texture) {
  return texture ? glm::vec2(texture->Width(), texture->Height()) : glm::vec2(1);
}

/// Screen pixels for each of the texture's, along the first triangle's most enlarged side.
float MagnificationOf(std::span<const OverlayVertex> vertices, std::span<const std::uint32_t> indices,
                      const Texture* texture) {
  // A side of 200 pixels that spans 100 texels gives 2. Sides with no extent in the texture are
  // passed over, and if both are, the result is 1.
  float magnification = 0;
  for (int side = 0; side < 2; ++side) {
    const OverlayVertex& from = vertices[indices[side]];
    const OverlayVertex& to = vertices[indices[side + 1]];
    const float texels = glm::length((to.Uv - from.Uv) * SizeOf(texture));
    if (texels > 0) magnification = std::max(magnification, glm::distance(from.Position, to.Position) / texels);
  }
  return magnification > 0 ? magnification : 1;
}

float MagnificationOf(const SpriteDraw& sprite, const Viewpoint& view) {
  const glm::vec4 centre = view.WorldToClip * glm::vec4(sprite.Centre, 1);
  // The fourth component 0 makes this a direction, free of the camera's position. `view.Up`
  // replaces the sprite's own, so that a spinning sprite keeps its magnification.
  const glm::vec4 height = view.WorldToClip * glm::vec4(view.Up * glm::length(sprite.Up), 0);
  const float pixels = glm::length(glm::vec2(height) * view.Pixels) / std::abs(centre.w);
  // Particles are soft, and one that swells should not have its picture rasterised ever larger.
  return std::min(pixels / SizeOf(sprite.Picture).y, 1.0f);
}

}  // namespace

SpriteBatcher::SpriteBatcher(ProgramCache& programs, ImageCache& images)
    : m_Programs(programs),
      m_Images(images),
      m_Geometry(sizeof(Vertex), {{3, Kind::Float, offsetof(Vertex, Position)},
                                  {2, Kind::Float, offsetof(Vertex, Uv)},
                                  {4, Kind::UnitByte, offsetof(Vertex, Color)}}) {}

void SpriteBatcher::Add(const OverlayList& list, const OverlayList::Triangles& piece) {
  const std::span<const OverlayVertex> vertices = list.Vertices(piece);
  const std::span<const std::uint32_t> indices = list.Indices(piece);
  const PixelRect area = AreaOf(vertices);
  if (!piece.Clip.Overlaps(area)) return;

  const Region region = m_Images.Sprite(piece.Picture, MagnificationOf(vertices, indices, piece.Picture));
  // A clip that cuts nothing is dropped, so that pieces with different clips can share a batch.
  const PixelRect clip = piece.Clip.Contains(area) ? PixelRect{} : piece.Clip;
  Batch& batch = BatchFor({region.Source, piece.Additive ? Blend::Additive : Blend::Alpha, clip}, area);
  // Indices go first, while the vertex count is still the piece's base: with 100 stored, index 2
  // becomes 102.
  for (const std::uint32_t index : indices) batch.Indices.push_back(m_Vertices.size() + index);
  for (const OverlayVertex& vertex : vertices) {
    m_Vertices.push_back({glm::vec3(vertex.Position, 0), region.Map(vertex.Uv), vertex.Color});
  }
}

void SpriteBatcher::AddBackdrop(const Image& picture, glm::vec2 screen, const PixelRect& area, Rgba8 tint) {
  const auto corner = [&](float u, float v) { return Vertex{glm::vec3(glm::vec2(u, v) * screen, 0), {u, v}, tint}; };
  AddQuad({&picture, Blend::Alpha, area}, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void SpriteBatcher::Add(const SpriteDraw& sprite, const Viewpoint& view, const PixelRect& clip) {
  const Region region = m_Images.Sprite(sprite.Picture, MagnificationOf(sprite, view));
  const auto corner = [&](float u, float v) {
    // `Right` and `Up` reach from the centre to the edges, and v runs downwards: (0, 0) lands at
    // Centre - Right + Up.
    return Vertex{sprite.Centre + sprite.Right * (2 * u - 1) + sprite.Up * (1 - 2 * v), region.Map({u, v}),
                  sprite.Tint};
  };
  AddQuad({region.Source, sprite.Mixing, clip}, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void SpriteBatcher::AddQuad(const State& state, const std::array<Vertex, 4>& corners) {
  std::vector<std::uint32_t>& indices = BatchFor(state, state.Clip).Indices;
  const auto first = static_cast<std::uint32_t>(m_Vertices.size());
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
}

// Looks back from the newest batch for one of the same state, and stops at the first other batch
// that covers part of `area`, since joining an older one would draw the piece beneath it. With
// batches A and B, a new A piece clear of B joins A; one that touches B opens a third.
SpriteBatcher::Batch& SpriteBatcher::BatchFor(const State& state, const PixelRect& area) {
  const auto isInTheWay = [&](const PixelRect& covered) { return covered.Overlaps(area); };
  for (auto batch = m_Batches.rbegin(); batch != m_Batches.rend(); ++batch) {
    if (batch->Settings == state) {
      if (!batch->Covered.back().Contains(area)) batch->Covered.push_back(area);
      return *batch;
    }
    if (std::ranges::any_of(batch->Covered, isInTheWay)) break;
  }
  return m_Batches.emplace_back(Batch{state, {area}, {}});
}

void SpriteBatcher::Flush(const glm::mat4& toClip, DepthMode depth) {
  if (m_Batches.empty()) return;
  const Program& program = m_Programs.Use("sprite");
  // One transform serves all that was added, so pieces in screen space and in world space need
  // separate flushes.
  program.Set("uToClip", toClip);
  m_Geometry.SetVertices(std::as_bytes(std::span(m_Vertices)));
  for (const Batch& batch : m_Batches) {
    SetState({.Mixing = batch.Settings.Mixing, .Depth = depth});
    SetClip(batch.Settings.Clip);
    program.Set("uPicture", *batch.Settings.Picture);
    m_Geometry.SetIndices(batch.Indices);
    m_Geometry.Draw(0, batch.Indices.size());
  }
  // Or the last batch's clip would cut what is drawn next.
  SetClip({});
  m_Vertices.clear();
  m_Batches.clear();
}

}  // namespace engine::gpu
