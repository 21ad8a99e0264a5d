/// Content that is dragged behind a window, glides on and springs back at its ends.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

class ScrollView : public Widget, public DragHandler, public WheelHandler {
 public:
  /// Its parent is the viewport. Moving it by other means scrolls just as well.
  Handle<RectTransform> Content;
  bool Horizontal = false;
  bool Vertical = true;
  /// With the normalised position, late in each frame in which the content moved or changed size, for any reason.
  CallbackList<void(Vector2)> Scrolled;

  static void Describe(Type<ScrollView>& type);

  RectTransform& Viewport() const;
  /// From (0, 0) at the bottom left to (1, 1) at the top right. Content that fits is at the top left.
  Vector2 NormalizedPosition() const;
  /// Stops any gliding. An axis that does not scroll is left alone.
  void SetNormalizedPosition(Vector2 position);
  void SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }
  void StopMovement();

  void OnTouched(const PointerEvent&) override { StopMovement(); }
  bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { m_IsDragged = false; }
  void OnWheel(float notches) override;

 private:
  void OnDisabled() override;
  void OnLateUpdate() override;

  /// 1 on an axis that scrolls, else 0.
  Vector2 Axes() const { return Vector2(Horizontal, Vertical); }
  Vector2 ContentPosition() const { return Vector2(Content->Owner()->LocalPosition()); }
  void MoveContent(Vector2 position);
  /// The content's positions between which it covers the viewport.
  Rect Range() const;
  void Glide(float seconds);

  bool m_IsDragged = false;
  Vector2 m_GrabOffset{0};  ///< From the finger to the content's position.
  Vector2 m_Velocity{0};
  Vector2 m_LastPosition{0};
  Vector2 m_LastSize{0};
};

}  // namespace engine
