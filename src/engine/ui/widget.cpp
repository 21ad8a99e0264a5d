/*
 * Keeps a widget listed in its object's RectTransform while it is enabled, and marks the layout
 * dirty when it joins or leaves. AlphaGroup and ClipArea narrow the WidgetState passed to
 * Influence, and CameraView adds its camera to the overlay.
 */
#include "engine/ui/widget.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

const Registered<AlphaGroup, ClipArea, Raycaster, CameraView> kTypes;

}  // namespace

bool WidgetState::Shows(const Rect& bounds) const {
  const Vector2 min = glm::max(Clip.Min, Vector2(0));
  const Vector2 max = glm::min(Clip.Max, Vector2(Display::Width(), Display::Height()));
  // The comparisons are strict, so a box that merely touches an edge does not show.
  return bounds.Max.x > min.x && bounds.Min.x < max.x && bounds.Max.y > min.y && bounds.Min.y < max.y;
}

RectTransform& Widget::Transform() const {
  if (!m_Transform) m_Transform = Owner()->GetOrAddComponent<RectTransform>();
  return *m_Transform;
}

void Widget::OnEnabled() {
  Transform().m_Widgets.push_back(this);
  Layout::MarkDirty(Transform());
}

void Widget::OnDisabled() {
  // Without a transform there is no list to leave, and calling Transform() here could add one to
  // the object.
  if (!m_Transform) return;
  std::erase(m_Transform->m_Widgets, this);
  Layout::MarkDirty(*m_Transform);
}

void AlphaGroup::Describe(Type<AlphaGroup>& type) {
  type.Field("Alpha", &AlphaGroup::Alpha);
  type.Field("BlocksInput", &AlphaGroup::BlocksInput);
}

void AlphaGroup::Influence(WidgetState& state) const {
  // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
  state.Opacity *= Clamp01(Alpha);
  state.LetsInputThrough |= !BlocksInput;
}

void ClipArea::Influence(WidgetState& state) const {
  const Rect bounds = Transform().ScreenBounds();
  state.Clip = {glm::max(state.Clip.Min, bounds.Min), glm::min(state.Clip.Max, bounds.Max)};
  // An empty overlap, even of zero width, skips the whole branch.
  state.IsSkipped |= state.Clip.Min.x >= state.Clip.Max.x || state.Clip.Min.y >= state.Clip.Max.y;
}

void CameraView::Describe(Type<CameraView>& type) { type.Field("Source", &CameraView::Source); }

void CameraView::Draw(const WidgetState&, OverlayList& overlay) {
  if (Source && Source->IsActiveAndEnabled()) overlay.AddCamera(*Source);
}

}  // namespace engine
