/*
 * Works out a rectangle from its anchors, pivot and size delta, and keeps it in step with the
 * object's local position. Setters bring the anchored position up to date, change a field and call
 * Place(), which writes the local position and, when the rectangle itself changed, places the
 * children again, tells the widgets and marks the layout dirty. Resolve() does the first placement
 * under a parent.
 */
#include "engine/ui/rect_transform.h"

#include <limits>

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

const Registered<RectTransform> kTypes;

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
  type.Field("AnchorMin", &RectTransform::m_AnchorMin);
  type.Field("AnchorMax", &RectTransform::m_AnchorMax);
  type.Field("Pivot", &RectTransform::m_Pivot);
  type.Field("SizeDelta", &RectTransform::m_SizeDelta);
  type.Field("AnchoredPosition", &RectTransform::m_AnchoredPosition);
  // AnchoredPosition() needs this to tell a position placed here from one written from outside.
  type.Field("PlacedAt", &RectTransform::m_PlacedAt);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // Read against the old reference point before the anchors change, or a local position written
  // from outside would be converted wrongly.
  m_AnchoredPosition = AnchoredPosition();
  m_AnchorMin = min;
  m_AnchorMax = max;
  Place();
}

void RectTransform::SetPivot(Vector2 pivot) {
  m_AnchoredPosition = AnchoredPosition();
  m_Pivot = pivot;
  Place();
}

Vector2 RectTransform::AnchoredPosition() {
  Resolve();
  const Vector2 local(Owner()->LocalPosition());
  // With the reference at 100 and the last placement at 110, a local position of 130 gives 30.
  return local == m_PlacedAt ? m_AnchoredPosition : local - m_Reference;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  // Resolving after the assignment could overwrite the new value with one derived from the local
  // position.
  Resolve();
  m_AnchoredPosition = position;
  Place();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  m_AnchoredPosition = AnchoredPosition();
  m_SizeDelta = sizeDelta;
  Place();
}

Vector2 RectTransform::OffsetMin() { return AnchoredPosition() - m_SizeDelta * m_Pivot; }

Vector2 RectTransform::OffsetMax() { return OffsetMin() + m_SizeDelta; }

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  Resolve();
  m_SizeDelta = max - min;
  m_AnchoredPosition = min + m_SizeDelta * m_Pivot;
  Place();
}

const Rect& RectTransform::LocalRect() {
  Resolve();
  return m_Rect;
}

// Under a parent 800 wide with anchors 0 and 1, a width of 300 needs a size delta of -500.
void RectTransform::SetSize(Vector2 size) { SetSizeDelta(size - ParentRect().Size() * (m_AnchorMax - m_AnchorMin)); }

void RectTransform::SetLength(int axis, float length) {
  Vector2 sizeDelta = m_SizeDelta;
  sizeDelta[axis] = length - ParentRect().Size()[axis] * (m_AnchorMax - m_AnchorMin)[axis];
  SetSizeDelta(sizeDelta);
}

void RectTransform::SetLowerEdge(int axis, float edge) {
  Vector2 position = AnchoredPosition();
  // With the lower edge 50 below the pivot and the reference at 100, edge 0 gives -50, so the
  // pivot lands at 50.
  position[axis] = edge - m_Rect.Min[axis] - m_Reference[axis];
  SetAnchoredPosition(position);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  const Vector2 world = Canvas::ScreenToWorld(screenPoint);
  return Vector2(Owner()->InverseTransformPoint({world, Owner()->Position().z}));
}

Vector2 RectTransform::LocalToScreen(Vector2 localPoint) const {
  return Canvas::WorldToScreen(Vector2(Owner()->TransformPoint({localPoint, 0})));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) {
  const Vector3 scale = Owner()->WorldScale();
  // A scale of zero has no inverse, so it is ruled out before the point is converted.
  return scale.x != 0 && scale.y != 0 && LocalRect().Contains(ScreenToLocal(screenPoint));
}

Rect RectTransform::ScreenBounds() {
  const Rect& rect = LocalRect();
  constexpr float kFar = std::numeric_limits<float>::max();
  Rect bounds{Vector2(kFar), Vector2(-kFar)};
  // Rotation can make any corner the extreme one, so all four are needed.
  for (const Vector2& corner : {rect.Min, rect.Max, Vector2(rect.Min.x, rect.Max.y), Vector2(rect.Max.x, rect.Min.y)}) {
    const Vector2 point = LocalToScreen(corner);
    bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
  }
  return bounds;
}

void RectTransform::OnParentChanged() {
  m_IsResolved = false;
  Resolve();
}

void RectTransform::OnChildrenChanged() { Layout::MarkDirty(*this); }

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = Owner()->Parent();
  RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
  return parentRect ? parentRect->LocalRect() : Rect{};
}

/// Finds the rectangle under a parent that it has not met before. A position written from outside is kept.
void RectTransform::Resolve() {
  if (m_IsResolved) return;
  const Rect parent = ParentRect();  // Resolving the parent resolves its children.
  // Set before AnchoredPosition(), which calls back into Resolve() and would otherwise recurse
  // without end.
  if (std::exchange(m_IsResolved, true)) return;
  m_Reference = parent.Min + parent.Size() * glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot);
  m_AnchoredPosition = AnchoredPosition();
  Place();
}

void RectTransform::Place() {
  const Rect parent = ParentRect();
  m_Reference = parent.Min + parent.Size() * glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot);
  m_PlacedAt = m_Reference + m_AnchoredPosition;
  const Vector3 position(m_PlacedAt, Owner()->LocalPosition().z);
  if (position != Owner()->LocalPosition()) Owner()->SetLocalPosition(position);

  const Vector2 size = parent.Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
  const Rect rect{-size * m_Pivot, size * (1.0f - m_Pivot)};
  // Children are placed relative to this pivot, so a mere move needs nothing further.
  if (std::exchange(m_Rect, rect) == rect) return;
  for (SceneObject* child : Owner()->Children()) {
    if (RectTransform* childRect = child->GetComponent<RectTransform>()) {
      // Reads against the child's old reference, then places it against the new rectangle.
      childRect->SetAnchoredPosition(childRect->AnchoredPosition());
    }
  }
  for (Widget* widget : m_Widgets) widget->OnResized();
  Layout::MarkDirty(*this);
}

}  // namespace engine
