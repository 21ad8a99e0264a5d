/// What every component that lives in a rectangle of the interface has in common.
#pragma once

#include <optional>

#include "engine/render/overlay.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;

/// What an object takes over from its ancestors when the interface is drawn or hit.
struct WidgetState {
  const Canvas* Layer = nullptr;
  PixelRect Clip;
  float Opacity = 1;
  bool IsSkipped = false;   ///< With all below it.
  bool TakesInput = false;  ///< By the nearest raycaster.
  bool LetsInputThrough = false;
  /// Applied to screen positions when drawing only, as a pressed button sinks without moving from under the finger.
  float Zoom = 1;
  Vector2 Shift{0};

  Color Tint;       ///< For this object's graphic alone.
  Color ChildTint;  ///< For everything below it.

  /// Whether any of a box, in pixels, lies on the screen and within the clip.
  bool Shows(const Rect& bounds) const;
};

/// A subclass that overrides OnEnabled or OnDisabled calls its base's.
class Widget : public Component {
 public:
  /// Added to the object when it is missing.
  RectTransform& Transform() const;

  virtual void Influence(WidgetState& /*state*/) const {}
  virtual void Draw(const WidgetState& /*state*/, OverlayList& /*overlay*/) {}
  virtual bool IsTouchTarget() const { return false; }
  /// The length that the content would like on an axis (0 is x). The height may depend on the present width.
  virtual std::optional<float> PreferredLength(int /*axis*/) { return std::nullopt; }

 protected:
  friend class RectTransform;

  void OnEnabled() override;
  void OnDisabled() override;
  virtual void OnResized() {}

 private:
  mutable Handle<RectTransform> m_Transform;
};

/// Fades its object and everything below.
class AlphaGroup : public Widget {
 public:
  float Alpha = 1;
  bool BlocksInput = true;

  static void Describe(Type<AlphaGroup>& type);
  void Influence(WidgetState& state) const override;
};

/// Nothing at or below its object is drawn or hit outside its rectangle.
class ClipArea : public Widget {
 public:
  void Influence(WidgetState& state) const override;
};

/// Graphics take pointer input only while the nearest raycaster at or above them is enabled.
class Raycaster : public Widget {
 public:
  void Influence(WidgetState& state) const override { state.TakesInput = IsEnabled(); }

 private:
  // It stays among the object's widgets while disabled, to shut out a raycaster further up.
  void OnCreated() override { Widget::OnEnabled(); }
  void OnEnabled() override {}
  void OnDisabled() override {}
  void OnDestroyed() override { Widget::OnDisabled(); }
};

/// Draws a 3D camera's picture at this point of the interface's order, as for a model inside a screen.
class CameraView : public Widget {
 public:
  Handle<Camera> Source;

  static void Describe(Type<CameraView>& type);
  void Draw(const WidgetState& state, OverlayList& overlay) override;
};

}  // namespace engine
