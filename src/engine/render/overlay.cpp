/*
 * Records what the interface draws as one list of items, in the order in which they are added.
 * Triangle pieces keep their vertices and indices in two arrays shared by the whole list, and each
 * item remembers its ranges there. Adding a piece appends its indices first; Finish then records
 * the item and appends the vertices.
 */
#include "engine/render/overlay.h"

namespace engine {

void OverlayList::AddTriangles(std::span<const OverlayVertex> vertices, std::span<const std::uint32_t> indices,
                               const Texture* texture, const PixelRect& clip, bool additive) {
  // Taken before the indices go in, so that Finish can tell how many were added.
  const std::size_t firstIndex = m_Indices.size();
  m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());
  Finish(vertices, firstIndex, texture, clip, additive);
}

void OverlayList::AddQuads(std::span<const OverlayVertex> vertices, const Texture* texture, const PixelRect& clip,
                           bool additive) {
  const std::size_t firstIndex = m_Indices.size();
  for (std::uint32_t first = 0; first + 3 < vertices.size(); first += 4) {
    // Four corners in order around the edge make two triangles. Indices count from the piece's own
    // first vertex, not from the start of the shared array: eight vertices give 0 1 2 2 3 0 and 4
    // 5 6 6 7 4. Up to three vertices left over make no quad.
    m_Indices.insert(m_Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }
  Finish(vertices, firstIndex, texture, clip, additive);
}

void OverlayList::Finish(std::span<const OverlayVertex> vertices, std::size_t firstIndex, const Texture* texture,
                         const PixelRect& clip, bool additive) {
  // A piece without indices leaves no item, and its vertices are not stored either.
  if (m_Indices.size() == firstIndex) return;
  // The item must be made before the vertices are appended, because the current size is where they
  // will start.
  m_Items.push_back(Triangles{.Picture = texture,
                              .Clip = clip,
                              .Additive = additive,
                              .FirstVertex = static_cast<std::uint32_t>(m_Vertices.size()),
                              .VertexCount = static_cast<std::uint32_t>(vertices.size()),
                              .FirstIndex = static_cast<std::uint32_t>(firstIndex),
                              .IndexCount = static_cast<std::uint32_t>(m_Indices.size() - firstIndex)});
  m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
}

void OverlayList::AddParticles(const ParticleSystem& system, const glm::mat4& worldToPixels, const PixelRect& clip,
                               float opacity) {
  // The list takes the address of the system, not a copy, so the system must live until the list
  // has been drawn or cleared.
  m_Items.push_back(Particles{&system, worldToPixels, clip, opacity});
}

void OverlayList::AddBlur(const PixelRect& area, Rgba8 tint) {
  m_Items.push_back(Blur{area, tint});
}

void OverlayList::BeginLayer(float depth) { m_Items.push_back(Layer{depth}); }

// The camera too is held by address and must outlive its item.
void OverlayList::AddCamera(const Camera& camera) { m_Items.push_back(CameraView{&camera}); }

// Items hold ranges into the other two arrays, so all three are emptied together.
void OverlayList::Clear() {
  m_Items.clear();
  m_Vertices.clear();
  m_Indices.clear();
}

// The span looks into the shared array, so adding another piece or clearing the list may leave it
// dangling.
std::span<const OverlayVertex> OverlayList::Vertices(const Triangles& piece) const {
  return std::span(m_Vertices).subspan(piece.FirstVertex, piece.VertexCount);
}

std::span<const std::uint32_t> OverlayList::Indices(const Triangles& piece) const {
  return std::span(m_Indices).subspan(piece.FirstIndex, piece.IndexCount);
}

}  // namespace engine
