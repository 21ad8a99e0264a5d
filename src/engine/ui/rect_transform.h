/// A rectangle anchored in its parent's rectangle. Interface units, y up.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Widget;

/// The object's local position is the pivot's. Either it or the anchored position may be written; the other follows.
class RectTransform final : public Component {
 public:
  static void Describe(Type<RectTransform>& type);

  /// Shares of the parent's rectangle, from its bottom left.
  Vector2 AnchorMin() const { return m_AnchorMin; }
  Vector2 AnchorMax() const { return m_AnchorMax; }
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return m_Pivot; }
  void SetPivot(Vector2 pivot);
  Vector2 AnchoredPosition();
  void SetAnchoredPosition(Vector2 position);
  /// What is added to the distance between the anchors: the size itself while they coincide.
  Vector2 SizeDelta() const { return m_SizeDelta; }
  void SetSizeDelta(Vector2 sizeDelta);

  /// The bottom left and top right corners, from their anchors. Moving one leaves the other where it is.
  Vector2 OffsetMin();
  Vector2 OffsetMax();
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vector2 min, Vector2 max);

  /// The laid-out rectangle, around the pivot.
  const Rect& LocalRect();
  Vector2 Size() { return LocalRect().Size(); }
  /// Sets the laid-out size, whatever the anchors. Axis 0 is x.
  void SetSize(Vector2 size);
  void SetLength(int axis, float length);
  /// Moves the rectangle so that its lower edge on an axis lies at a coordinate of the parent's space.
  void SetLowerEdge(int axis, float edge);

  /// Screen points are pixels from the bottom left.
  Vector2 ScreenToLocal(Vector2 screenPoint) const;
  Vector2 LocalToScreen(Vector2 localPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint);
  /// The smallest upright box around the rectangle.
  Rect ScreenBounds();

  /// Those of the object that are enabled.
  std::span<Widget* const> Widgets() const { return m_Widgets; }

 private:
  friend class Widget;
  friend class Layout;

  void OnCreated() override { Resolve(); }
  void OnParentChanged() override;
  void OnChildrenChanged() override;

  Rect ParentRect() const;
  void Resolve();
  void Place();

  Vector2 m_AnchorMin{0.5f};
  Vector2 m_AnchorMax{0.5f};
  Vector2 m_Pivot{0.5f};
  Vector2 m_SizeDelta{100};
  Vector2 m_AnchoredPosition{0};
  Vector2 m_PlacedAt{0};   ///< The local position last written from here; any other was written from outside.
  Vector2 m_Reference{0};  ///< The point of the parent's space from which the anchored position counts.
  Rect m_Rect;
  std::vector<Widget*> m_Widgets;
  bool m_IsResolved = false;
  bool m_AwaitsLayout = false;
};

}  // namespace engine
