/*
 * Turns a widget's mesh, kept in its own units, into tinted pixel vertices for the overlay.
 * GetMesh builds lazily: the subclass fills the mesh, enabled effects rewrite it in component
 * order, and the outline is derived last into a separate underlay. Draw emits that underlay before
 * the mesh, so the rim lies beneath. Setters and effects merely mark the mesh dirty, so several
 * changes between two draws cost one rebuild.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

const Registered<Graphic, Outline> kTypes;

int meshesBuilt = 0;

/// From a graphic's own space to pixels.
struct Placement {
  Vector2 Origin, Right, Up;

  Vector2 operator()(Vector2 point) const { return Origin + Right * point.x + Up * point.y; }
};

Placement PlacementOf(const SceneObject& object, const WidgetState& state) {
  // Column 3 of the matrix is the position; columns 0 and 1 are the axes and carry rotation and
  // scale. Directions take the scale but not the shift.
  const Matrix4& world = object.WorldMatrix();
  const float scale = Canvas::PixelsPerUnit() * state.Zoom;
  return {.Origin = Canvas::WorldToScreen(Vector2(world[3])) * state.Zoom + state.Shift,
          .Right = Vector2(world[0]) * scale,
          .Up = Vector2(world[1]) * scale};
}

}  // namespace

void AddQuad(WidgetMesh& mesh, const Rect& area, const Rect& uv, Color color) {
  mesh.push_back({{area.Min.x, area.Max.y}, {uv.Min.x, uv.Max.y}, color});
  mesh.push_back({area.Max, uv.Max, color});
  mesh.push_back({{area.Max.x, area.Min.y}, {uv.Max.x, uv.Min.y}, color});
  mesh.push_back({area.Min, uv.Min, color});
}

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("Color", &Graphic::m_Color);
  type.Field("TouchTarget", &Graphic::TouchTarget);
  type.Field("Additive", &Graphic::Additive);
}

const WidgetMesh& Graphic::GetMesh() {
  // While the graphic is inactive or disabled the cached mesh is not reused, so each call builds
  // it again.
  if (!MeshIsStale() && IsActiveAndEnabled()) return m_Mesh;
  ++meshesBuilt;
  m_Mesh.clear();
  m_Underlay.clear();
  Guarded([this] {
    PopulateMesh(m_Mesh);
    for (MeshEffect* effect : Owner()->GetComponents<MeshEffect>()) {
      if (effect->IsEnabled()) effect->ModifyMesh(m_Mesh);
    }
    const Outline* outline = GetComponent<Outline>();
    if (outline && outline->IsEnabled()) PopulateOutline(*outline, m_Mesh, m_Underlay);
  });
  m_MeshIsDirty = false;
  return m_Mesh;
}

int Graphic::MeshesBuilt() { return meshesBuilt; }

void Graphic::Draw(const WidgetState& state, OverlayList& overlay) {
  constexpr float kOverhang = 48;  // Units by which text and effects may reach beyond the rectangle.
  const Rect bounds = Transform().ScreenBounds();
  const float overhang = kOverhang * Canvas::PixelsPerUnit();
  // Culling comes before GetMesh, so a hidden or off-screen graphic keeps its stale mesh until it
  // is shown.
  if (m_Color.a <= 0 || !state.Shows({bounds.Min - overhang, bounds.Max + overhang})) return;

  GetMesh();
  Placement place = PlacementOf(*Owner(), state);
  // Rounding the origin alone moves the whole mesh by at most half a pixel each way and keeps the
  // distances between its vertices.
  if (SnapsToPixels()) place.Origin = glm::round(place.Origin);
  const Color tint = state.Tint.WithAlpha(state.Tint.a * state.Opacity);
  // One buffer serves every graphic and keeps its capacity between draws; it has to be cleared
  // first, and two threads cannot draw at once.
  static std::vector<OverlayVertex> vertices;
  vertices.clear();
  for (const WidgetMesh* mesh : {&m_Underlay, &m_Mesh}) {
    for (const WidgetVertex& vertex : *mesh) {
      vertices.push_back({place(vertex.Position), vertex.Uv, ToBytes(vertex.Tint * tint)});
    }
  }
  overlay.AddQuads(vertices, Picture(), state.Clip, Additive);
}

void Graphic::PopulateOutline(const Outline& outline, const WidgetMesh& mesh, WidgetMesh& underlay) {
  // Four diagonal copies of the whole mesh make the rim. They keep the texture coordinates, so the
  // rim has the picture's shape.
  for (const Vector2& direction : {Vector2(1, 1), Vector2(1, -1), Vector2(-1, 1), Vector2(-1, -1)}) {
    for (const WidgetVertex& vertex : mesh) {
      underlay.push_back({vertex.Position + direction * outline.Width + outline.Offset, vertex.Uv,
                          outline.GetColor() * Color().WithAlpha(vertex.Tint.a)});
    }
  }
}

void Graphic::OnEnabled() {
  Widget::OnEnabled();
  MarkMeshDirty();
}

std::array<std::uint8_t, 4> Graphic::ToBytes(Color color) {
  // Adding a half rounds to the nearest step: 0.5 becomes 128, and 1 gives 255.5, which is cut to
  // 255.
  const auto toByte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

void MeshEffect::MarkMeshDirty() const {
  if (Graphic* graphic = GetComponent<Graphic>()) graphic->MarkMeshDirty();
}

void Outline::Describe(Type<Outline>& type) {
  type.Field("Color", &Outline::m_Color);
  type.Field("Width", &Outline::Width);
  type.Field("Offset", &Outline::Offset);
}

void Outline::SetColor(Color color) {
  if (std::exchange(m_Color, color) != color) MarkMeshDirty();
}

}  // namespace engine
