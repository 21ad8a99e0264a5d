/// Widgets that draw a mesh, and the effects that reshape it.
#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

class Outline;

struct WidgetVertex {
  Vector2 Position;  ///< In the graphic's own space.
  Vector2 Uv;
  Color Tint;
};

/// Four vertices a quad, clockwise from its top left; drawn as the triangles 0, 1, 2 and 2, 3, 0.
using WidgetMesh = std::vector<WidgetVertex>;

/// `uv.Min` is the texture coordinate at `area.Min`.
void AddQuad(WidgetMesh& mesh, const Rect& area, const Rect& uv, Color color);

/// On its own it draws nothing and only takes touches. An object has one graphic at most.
class Graphic : public Widget {
 public:
  bool TouchTarget = true;
  /// Adds light instead of covering.
  bool Additive = false;

  static void Describe(Type<Graphic>& type);

  Color GetColor() const { return m_Color; }
  void SetColor(Color color) { Change(m_Color, color); }
  void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

  /// The mesh is made again when it is next needed.
  void MarkMeshDirty() { m_MeshIsDirty = true; }
  /// After the effects. It needs no display.
  const WidgetMesh& GetMesh();
  /// How many meshes all graphics have made so far.
  static int MeshesBuilt();

  void Draw(const WidgetState& state, OverlayList& overlay) override;
  bool IsTouchTarget() const override { return TouchTarget; }

 protected:
  virtual void PopulateMesh(WidgetMesh& /*mesh*/) {}
  /// What is drawn under the finished mesh.
  virtual void PopulateOutline(const Outline& outline, const WidgetMesh& mesh, WidgetMesh& underlay);
  virtual const Texture* Picture() const { return nullptr; }
  virtual bool MeshIsStale() const { return m_MeshIsDirty; }
  virtual bool SnapsToPixels() const { return false; }
  void OnResized() override { MarkMeshDirty(); }
  void OnEnabled() override;

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkMeshDirty();
  }

  static std::array<std::uint8_t, 4> ToBytes(Color color);

 private:
  Color m_Color;
  WidgetMesh m_Mesh;
  WidgetMesh m_Underlay;
  bool m_MeshIsDirty = true;
};

/// Rewrites the mesh of its object's graphic whenever that is made, in the order of the components.
/// A subclass that overrides OnEnabled or OnDisabled calls its base's.
class MeshEffect : public Component {
 public:
  /// A label's quads may be moved, tinted or cut off at the end, but keep their indices.
  virtual void ModifyMesh(WidgetMesh& mesh) = 0;

 protected:
  void MarkMeshDirty() const;
  void OnEnabled() override { MarkMeshDirty(); }
  void OnDisabled() override { MarkMeshDirty(); }
};

/// A rim under the graphic, which fades with it. An offset makes it a drop shadow as well.
class Outline final : public MeshEffect {
 public:
  float Width = 3;
  Vector2 Offset{0};

  static void Describe(Type<Outline>& type);

  Color GetColor() const { return m_Color; }
  void SetColor(Color color);

  /// The graphic adds the rim itself, after every other effect.
  void ModifyMesh(WidgetMesh&) override {}

 private:
  Color m_Color{0, 0, 0, 1};
};

}  // namespace engine
