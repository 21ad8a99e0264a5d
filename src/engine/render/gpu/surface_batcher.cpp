/*
 * Splits a list of surfaces into runs of neighbours that share mesh, part and mirroring. A run
 * with enough triangles is drawn at once from the mesh's own buffers, while the others gather in
 * two shared arrays that go out as one draw at the end. Both ways take their vertices from a cache
 * that Prepare fills once per mesh. The cache shares ownership of its meshes, so BeginFrame has to
 * run now and then to let go of those no longer used elsewhere.
 */
#include "engine/render/gpu/surface_batcher.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/color_space.hpp>
#include <tuple>

#include "engine/assets/mesh.h"

namespace engine::gpu {
namespace {

/// From this many triangles on, the copies of a mesh are worth a draw of their own.
constexpr std::size_t kTrianglesWorthADraw = 400;

// Merged and instanced draws share this layout. The pose is passed per instance as four columns of
// three floats, at bytes 0, 12, 24 and 36.
Geometry SurfaceGeometry() {
  using Kind = Attribute::Kind;
  constexpr std::size_t kColumn = sizeof(glm::vec3);
  return Geometry(
      sizeof(SurfaceVertex),
      {{3, Kind::Float, offsetof(SurfaceVertex, Position)},
       {3, Kind::Float, offsetof(SurfaceVertex, Normal)},
       {2, Kind::Float, offsetof(SurfaceVertex, Uv)},
       {4, Kind::UnitByte, offsetof(SurfaceVertex, Tint)}},
      sizeof(glm::mat4x3),
      {{3, Kind::Float, 0}, {3, Kind::Float, kColumn}, {3, Kind::Float, 2 * kColumn}, {3, Kind::Float, 3 * kColumn}});
}

// The first copy answers for the whole run, which must not be empty. Ribbons have no mesh to
// instance, and mirrored copies need the reversed winding that only MergeMesh gives. A part of 36
// indices has 12 triangles, so 33 copies (396) are merged and 34 (408) are instanced.
bool IsWorthInstancing(std::span<const SurfaceDraw> copies) {
  const SurfaceDraw& first = copies.front();
  if (!first.Shape || first.IsMirrored) return false;
  return first.Shape->Parts[first.Part].IndexCount / 3 * copies.size() >= kTrianglesWorthADraw;
}

}  // namespace

SurfaceBatcher::SurfaceBatcher() : m_Merged(SurfaceGeometry()) {
  // Merged vertices are posed before upload, so their single instance is the identity. It is set
  // once, and Draw leaves it alone.
  const glm::mat4x3 alreadyPosed(1);
  m_Merged.SetInstances(std::as_bytes(std::span(&alreadyPosed, 1)));
}

void SurfaceBatcher::Draw(std::span<const SurfaceDraw> surfaces, std::span<const SurfaceVertex> ribbonVertices) {
  m_MergedVertices.clear();
  m_MergedIndices.clear();
  const auto shapeOf = [](const SurfaceDraw& draw) { return std::tuple(draw.Shape.get(), draw.Part, draw.IsMirrored); };
  ForEachRun(surfaces, shapeOf, [&](std::span<const SurfaceDraw> copies) {
    if (IsWorthInstancing(copies)) return DrawInstanced(copies);
    for (const SurfaceDraw& surface : copies) {
      if (surface.Shape) {
        MergeMesh(surface);
      } else {
        MergeStrip(ribbonVertices.subspan(surface.FirstVertex, surface.VertexCount));
      }
    }
  });
  if (m_MergedIndices.empty()) return;
  m_Merged.SetVertices(std::as_bytes(std::span(m_MergedVertices)));
  m_Merged.SetIndices(m_MergedIndices);
  m_Merged.Draw(0, m_MergedIndices.size());
}

void SurfaceBatcher::BeginFrame() {
  // A count of one means that only this map still holds the mesh. Its prepared vertices and
  // buffers go with it.
  std::erase_if(m_Meshes, [](const auto& entry) { return entry.first.use_count() == 1; });
}

SurfaceBatcher::Prepared& SurfaceBatcher::Prepare(const std::shared_ptr<const Mesh>& mesh) {
  const auto [entry, isNew] = m_Meshes.try_emplace(mesh);
  if (isNew) {
    for (const MeshVertex& vertex : mesh->Vertices) {
      // Tints are turned from linear to sRGB before they shrink to eight bits, which leaves more
      // steps for dark tones: 0.5 becomes about 0.735. Alpha stays linear.
      const Vector3 rgb = glm::convertLinearToSRGB(Vector3(vertex.Tint.r, vertex.Tint.g, vertex.Tint.b));
      const Rgba8 displayed = ToRgba8({rgb.r, rgb.g, rgb.b, vertex.Tint.a});
      entry->second.Vertices.push_back({vertex.Position, vertex.Normal, vertex.Uv, displayed});
    }
  }
  return entry->second;
}

void SurfaceBatcher::DrawInstanced(std::span<const SurfaceDraw> copies) {
  const SurfaceDraw& first = copies.front();
  Prepared& prepared = Prepare(first.Shape);
  // Buffers are made at the first instanced draw, so a mesh that is only ever merged takes none.
  // They hold the whole mesh, and each part draws its own range of indices.
  if (!prepared.Buffers) {
    prepared.Buffers = SurfaceGeometry();
    prepared.Buffers->SetVertices(std::as_bytes(std::span(prepared.Vertices)));
    prepared.Buffers->SetIndices(first.Shape->Indices);
  }
  std::vector<glm::mat4x3> poses(copies.size());
  std::ranges::transform(copies, poses.begin(), &SurfaceDraw::Pose);
  prepared.Buffers->SetInstances(std::as_bytes(std::span(poses)));
  const MeshPart& part = first.Shape->Parts[first.Part];
  prepared.Buffers->Draw(part.FirstIndex, part.IndexCount, poses.size());
}

void SurfaceBatcher::MergeMesh(const SurfaceDraw& surface) {
  const MeshPart& part = surface.Shape->Parts[surface.Part];
  const auto indices = std::span(surface.Shape->Indices).subspan(part.FirstIndex, part.IndexCount);
  // The minmax below is undefined for an empty range.
  if (indices.empty()) return;
  const auto [lowest, highest] = std::ranges::minmax(indices);

  const std::size_t firstIndex = m_MergedIndices.size();
  // Indices are rebased before the vertices are appended, as the old vertex count is their base.
  // With 100 vertices merged and a part that uses 40 to 63, index 42 becomes 102.
  for (const std::uint32_t index : indices) m_MergedIndices.push_back(m_MergedVertices.size() + index - lowest);
  // Mirroring turns triangles inside out. Reversing the whole range turns each one back, as 0 1 2
  // becomes 2 1 0.
  if (surface.IsMirrored) std::reverse(m_MergedIndices.begin() + firstIndex, m_MergedIndices.end());

  // The inverse transpose keeps normals perpendicular to the surface under uneven scale. It may
  // change their length.
  const glm::mat3 normalPose = glm::transpose(glm::inverse(glm::mat3(surface.Pose)));
  // Each vertex is taken by value, since the cached ones must stay unposed for the next copy.
  for (SurfaceVertex vertex : std::span(Prepare(surface.Shape).Vertices).subspan(lowest, highest - lowest + 1)) {
    vertex.Position = surface.Pose * glm::vec4(vertex.Position, 1);
    vertex.Normal = normalPose * vertex.Normal;
    m_MergedVertices.push_back(vertex);
  }
}

void SurfaceBatcher::MergeStrip(std::span<const SurfaceVertex> strip) {
  auto first = static_cast<std::uint32_t>(m_MergedVertices.size());
  m_MergedVertices.insert(m_MergedVertices.end(), strip.begin(), strip.end());
  // Vertices come in pairs across the band, and each pair shares a quad with the next. Six
  // vertices from 100 on give quads at 100 and 102; fewer than four give none.
  for (; first + 3 < m_MergedVertices.size(); first += 2) {
    m_MergedIndices.insert(m_MergedIndices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
  }
}

}  // namespace engine::gpu
