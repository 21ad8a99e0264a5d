/*
 * Gathers what one camera could draw in a frame and leaves out what surely lies outside its view.
 * A mesh is tested as a sphere against the camera's space and, apart from that, against the sun's,
 * so one beside the picture can still throw a shadow into it. Ribbons are kept untested. Sorting
 * comes after the last addition and puts draws with equal state side by side.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <tuple>

#include "engine/assets/mesh.h"
#include "engine/render/material.h"

namespace engine {
namespace {

// The longest axis scales the radius, so uneven scale cannot shrink the sphere too far: scales 1,
// 2 and 3 multiply it by 3.
Sphere Enclosing(const Bounds& local, const Matrix4& pose) {
  const float largestScale = std::sqrt(std::max({LengthSquared(pose[0]), LengthSquared(pose[1]), LengthSquared(pose[2])}));
  return {Vector3(pose * Vector4(local.Center, 1)), Length(local.Extents) * largestScale};
}

// The pointers only bring equal materials and meshes together; their order means nothing.
auto DrawingOrder(const SurfaceDraw& surface) {
  const Blend mixing = surface.Look ? surface.Look->Mixing : Blend::Opaque;
  const int order = surface.Look ? surface.Look->Order : 0;
  return std::tuple(mixing, order, surface.Look, surface.Shape.get(), surface.Part, surface.IsMirrored);
}

}  // namespace

Rgba8 ToRgba8(Color color) {
  const auto toByte = [](float value) { return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0); };
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

// Each pair of sides takes one row: x + w >= 0, then w - x >= 0, and so on. Dividing by the
// normal's length makes distances comparable with a radius.
Frustum::Frustum(const Matrix4& worldToClip) {
  for (int side = 0; side < 6; ++side) {
    const Vector4 plane = glm::row(worldToClip, 3) + glm::row(worldToClip, side / 2) * (side % 2 == 0 ? 1.0f : -1.0f);
    m_Planes[side] = plane / Length(Vector3(plane));
  }
}

bool Frustum::Touches(const Sphere& sphere) const {
  return std::ranges::all_of(m_Planes, [&](const Vector4& plane) {
    return Dot(plane, sphere.Centre) + plane.w >= -sphere.Radius;
  });
}

DrawQueue::DrawQueue(const Viewpoint& view, const std::optional<Matrix4>& worldToSunClip)
    : m_View(view), m_Frustum(view.WorldToClip), m_SunFrustum(worldToSunClip) {}

void DrawQueue::AddMesh(const std::shared_ptr<const Mesh>& mesh, std::size_t part, const Material& material,
                        const Matrix4& pose, bool castsShadow) {
  // The signed volume of the pose's axes: zero is flattened and shows nothing, while a negative
  // one, as from scale (-1, 1, 1), turns the winding round.
  const float volume = Dot(Cross(pose[0], pose[1]), pose[2]);
  if (volume == 0) return;
  const Sphere bounds = Enclosing(mesh->LocalBounds, pose);
  SurfaceDraw surface{&material, mesh, part, glm::mat4x3(pose), volume < 0};
  if (m_Frustum.Touches(bounds)) m_Surfaces.push_back(surface);

  if (castsShadow && material.Mixing == Blend::Opaque && m_SunFrustum && m_SunFrustum->Touches(bounds)) {
    // The visible copy is already stored. Without keywords the material cannot matter to a shadow,
    // so such casters share none and can be drawn together.
    if (material.Keywords().empty()) surface.Look = nullptr;
    m_ShadowCasters.push_back(std::move(surface));
  }
}

void DrawQueue::AddRibbon(std::span<const RibbonPoint> points, const Material& material) {
  if (points.size() < 2) return;
  m_Surfaces.push_back({.Look = &material, .FirstVertex = m_RibbonVertices.size(), .VertexCount = 2 * points.size()});
  for (std::size_t i = 0; i < points.size(); ++i) {
    const RibbonPoint& point = points[i];
    // The direction runs from the previous point to the next; at either end the point itself
    // stands in for the missing neighbour.
    const Vector3 along = points[std::min(i + 1, points.size() - 1)].Position - points[i > 0 ? i - 1 : 0].Position;
    const Vector3 toEye = -m_View.LineOfSight(point.Position);
    const Vector3 across = Normalized(Cross(along, toEye)) * (point.Width / 2);
    m_RibbonVertices.push_back({point.Position + across, toEye, {point.U, 0}, ToRgba8(point.Tint)});
    m_RibbonVertices.push_back({point.Position - across, toEye, {point.U, 1}, ToRgba8(point.Tint)});
  }
}

void DrawQueue::AddSprite(const SpriteDraw& sprite) {
  const float reach = std::sqrt(LengthSquared(sprite.Right) + LengthSquared(sprite.Up));
  if (sprite.Tint.back() > 0 && reach > 0 && m_Frustum.Touches({sprite.Centre, reach})) m_Sprites.push_back(sprite);
}

void DrawQueue::Sort() {
  std::ranges::stable_sort(m_Surfaces, {}, DrawingOrder);
  std::ranges::stable_sort(m_ShadowCasters, {}, DrawingOrder);
  // The negated depth puts far sprites first, so nearer ones blend over them.
  std::ranges::stable_sort(m_Sprites, {}, [&](const SpriteDraw& sprite) {
    return std::tuple(sprite.Mixing, sprite.Order, -Dot(sprite.Centre, m_View.Forward));
  });
}

}  // namespace engine
