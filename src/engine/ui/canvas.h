/// The layers of the interface. Its world space is the screen: 1080 units wide, the origin at the centre, y up.
#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// Shows the canvases that name it, for as long as it is active and enabled.
class InterfaceCamera : public Component {
 public:
  /// The depth of either point is dropped.
  Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
  Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
};

/// Keeps its rectangle as large as the screen and shows what is below it, in sibling order. One that lies below another
/// is still a layer of its own. Objects above a canvas stay at the origin, unscaled.
class Canvas : public Widget {
 public:
  static constexpr float kWidth = 1080;

  /// Higher is in front, among canvases and 3D cameras alike.
  float Depth = 0;
  /// Optional.
  Handle<InterfaceCamera> Camera;

  static void Describe(Type<Canvas>& type);

  static float PixelsPerUnit();
  static Vector2 ScreenSize();  ///< In units.
  static Vector2 ScreenToWorld(Vector2 screenPoint);
  static Vector2 WorldToScreen(Vector2 worldPoint);

  /// Replaces the list's contents with the whole interface.
  static void DrawAll(OverlayList& overlay);
  /// The objects that take input at a screen point, topmost first.
  static std::vector<Handle<SceneObject>> HitAll(Vector2 screenPoint);
  static Handle<SceneObject> HitTop(Vector2 screenPoint);
  /// Every widget that would be drawn somewhere on the screen, back to front.
  static std::vector<Handle<Widget>> ShownWidgets();
  /// Follows a change of the screen's size.
  static void FitAll();

  void Influence(WidgetState& state) const override { state.IsSkipped |= state.Layer != this; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Fit();
};

}  // namespace engine
