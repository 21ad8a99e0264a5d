/*
 * Builds the quads of a sprite or plain rectangle in one of three forms: a single quad, nine
 * slices, or a fan around the centre for a partly filled circular image. A straight fill crops a
 * plain quad and its texture by the same share, so the picture is uncovered, not squeezed; a
 * sliced sprite is laid out anew in the filled part. A blurring image bypasses the mesh and hands
 * the overlay its screen bounds.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace engine {
namespace {

const Registered<Image> kTypes;

/// Shares count from the bottom left; texture coordinates from the top left.
Vector2 UvAt(Vector2 share) { return {share.x, 1 - share.y}; }

Vector2 PointAt(const Rect& area, Vector2 share) { return area.Min + area.Size() * share; }

/// Where a ray from the centre, turned clockwise from straight up, leaves the unit square.
Vector2 RimShare(float turns) {
  const Vector2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
  // Dividing by the longer component pushes the point out to the square's edge: 0.125 turns points
  // diagonally and gives (1, 1), the top right corner.
  return 0.5f + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * 0.5f;
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>();
  type.Field("Sprite", &Image::m_Sprite);
  type.Field("Fill", &Image::m_Fill);
  type.Field("FillAmount", &Image::m_FillAmount);
  type.Field("BorderScale", &Image::m_BorderScale);
  type.Field("KeepAspect", &Image::m_KeepAspect);
  type.Field("ShowsBlur", &Image::ShowsBlur);
}

void Image::Draw(const WidgetState& state, OverlayList& overlay) {
  if (!ShowsBlur) return Graphic::Draw(state, overlay);
  const Rect bounds = Transform().ScreenBounds();
  overlay.AddBlur({bounds.Min, bounds.Max}, ToBytes(GetColor().WithAlpha(GetColor().a * state.Opacity)));
}

void Image::PopulateMesh(WidgetMesh& mesh) {
  const Rect area = Area();
  if (m_FillAmount <= 0 || area.Width() <= 0 || area.Height() <= 0) return;
  const bool isCircular = m_Fill == FillDirection::Clockwise || m_Fill == FillDirection::Anticlockwise;
  // A full circular image goes on to the straight path, where FilledShare leaves the whole square,
  // so it can also be sliced.
  if (isCircular && m_FillAmount < 1) return AddSector(mesh, area);

  const Rect share = FilledShare();
  const Rect filled{PointAt(area, share.Min), PointAt(area, share.Max)};
  if (m_Sprite && m_Sprite->IsSliced()) return AddSlices(mesh, filled);
  AddQuad(mesh, filled, {UvAt(share.Min), UvAt(share.Max)}, GetColor());
}

const Texture* Image::Picture() const { return m_Sprite ? m_Sprite->GetTexture().get() : nullptr; }

Rect Image::Area() const {
  const Rect& rect = Transform().LocalRect();
  if (!m_KeepAspect || !m_Sprite) return rect;
  const Vector2 room = rect.Size() / m_Sprite->Size();
  // The tighter axis decides: a 50 by 50 sprite in a 200 by 100 rectangle has room (4, 2), so it
  // is drawn 100 by 100 in the middle.
  const Vector2 half = m_Sprite->Size() * std::min(room.x, room.y) / 2.0f;
  return {rect.Center() - half, rect.Center() + half};
}

Rect Image::FilledShare() const {
  Rect share{{0, 0}, {1, 1}};
  if (m_Fill == FillDirection::Right) share.Max.x = m_FillAmount;
  if (m_Fill == FillDirection::Left) share.Min.x = 1 - m_FillAmount;
  if (m_Fill == FillDirection::Up) share.Max.y = m_FillAmount;
  if (m_Fill == FillDirection::Down) share.Min.y = 1 - m_FillAmount;
  return share;
}

void Image::AddSlices(WidgetMesh& mesh, const Rect& area) const {
  const Edges& border = m_Sprite->Border();
  // The lower bound of 1 keeps an axis without borders from dividing by zero.
  const auto scaleWithin = [&](Vector2 size) { return size / glm::max(border.Total(), Vector2(1)); };
  // Corners shrink evenly in a small rectangle, and are only squeezed by a bar that is nearly empty.
  const Vector2 room = scaleWithin(Area().Size());
  // With borders of 10 on all sides and a full area of 100 by 100, a bar filled to a width of 10
  // has a horizontal scale of 10 / 20 = 0.5, while the vertical scale stays 1.
  const Vector2 scale = glm::min(Vector2(std::min({m_BorderScale, room.x, room.y})), scaleWithin(area.Size()));
  const std::array<Vector2, 4> cuts = {area.Min, area.Min + border.Min * scale, area.Max - border.Max * scale, area.Max};
  const std::array<Vector2, 4> uvs = {UvAt({0, 0}), UvAt(border.Min / m_Sprite->Size()),
                                      UvAt(1.0f - border.Max / m_Sprite->Size()), UvAt({1, 1})};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect slice{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
      if (slice.Width() <= 0 || slice.Height() <= 0) continue;
      AddQuad(mesh, slice, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, GetColor());
    }
  }
}

void Image::AddSector(WidgetMesh& mesh, const Rect& area) const {
  constexpr float kQuarter = 0.25f;
  const float sense = m_Fill == FillDirection::Clockwise ? 1 : -1;
  const auto addVertex = [&](Vector2 share) { mesh.push_back({PointAt(area, share), UvAt(share), GetColor()}); };
  // Each quad covers a quarter turn: the centre and three rim points, the middle one on a corner
  // of the square when not cut short. An amount of 0.3 makes a second quad with points at 0.25,
  // 0.3 and 0.3, whose last triangle is empty.
  for (float start = 0; start < m_FillAmount; start += kQuarter) {
    addVertex({0.5f, 0.5f});
    for (const float turns : {start, start + kQuarter / 2, start + kQuarter}) {
      addVertex(RimShare(sense * std::min(turns, m_FillAmount)));
    }
  }
}

}  // namespace engine
