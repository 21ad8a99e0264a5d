/*
 * Walks the object trees of the enabled canvases to draw them, to find what a screen point touches
 * and to list what shows. The three jobs share one traversal, so inactive, zero-scaled and skipped
 * objects drop out of all of them alike. Canvases join a shared list when enabled and leave it
 * when disabled. Each job flushes the layout before it walks, so that it reads settled rectangles.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/particles/particle_system.h"
#include "engine/render/display.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

const Registered<Canvas, InterfaceCamera> kTypes;

// In the order of enabling, which decides between equal depths. The pointers are not owned, so
// OnDisabled has to take each one out.
std::vector<Canvas*> enabledCanvases;

Vector2 DisplaySize() { return Vector2(Display::Width(), Display::Height()); }

std::vector<Canvas*> ShownCanvases() {
  // A copy, so that filtering and sorting leave the order of enabling intact. A canvas without a
  // camera stays. The sort is stable: depths 1, 0, 1 become 0 and then the two 1s as they were
  // enabled.
  std::vector<Canvas*> shown = enabledCanvases;
  std::erase_if(shown, [](Canvas* canvas) { return canvas->Camera && !canvas->Camera->IsActiveAndEnabled(); });
  std::ranges::stable_sort(shown, {}, &Canvas::Depth);
  return shown;
}

/// Visits each shown object, back to front, with its enabled widgets and the state that they give it.
template <class Visit>
void Walk(SceneObject& object, WidgetState state, const Visit& visit) {
  const Vector3 scale = object.LocalScale();
  if (!object.IsActive() || scale.x == 0 || scale.y == 0) return;
  const RectTransform* rect = object.GetComponent<RectTransform>();
  const std::span<Widget* const> widgets = rect ? rect->Widgets() : std::span<Widget* const>();
  // All widgets of the object change the state before the object is visited. `state` is this
  // call's own copy, so the changes reach descendants but not siblings.
  for (const Widget* widget : widgets) widget->Influence(state);
  if (state.IsSkipped) return;
  visit(object, widgets, state);
  state.Tint = state.ChildTint;
  for (SceneObject* child : object.Children()) Walk(*child, state, visit);
}

template <class Visit>
void WalkLayer(const Canvas& canvas, const Visit& visit) {
  WidgetState state;
  state.Layer = &canvas;
  Walk(*canvas.Owner(), state, visit);
}

void DrawParticles(const SceneObject& object, const WidgetState& state, OverlayList& overlay) {
  const ParticleSystem* particles = object.GetComponent<ParticleSystem>();
  if (!particles || !particles->IsEnabled()) return;
  // Scales units to pixels, then moves the origin to the centre: on a 2160 x 3840 display (100,
  // 50) becomes (200, 100), then (1280, 2020).
  const Matrix4 toCentre = glm::translate(Matrix4(1), Vector3(DisplaySize() / 2.0f, 0));
  overlay.AddParticles(*particles, glm::scale(toCentre, Vector3(Canvas::PixelsPerUnit())), state.Clip, state.Opacity);
}

void DrawLayers(OverlayList& overlay) {
  overlay.Clear();
  for (const Canvas* canvas : ShownCanvases()) {
    overlay.BeginLayer(canvas->Depth);
    WalkLayer(*canvas, [&](SceneObject& object, std::span<Widget* const> widgets, const WidgetState& state) {
      if (state.Opacity <= 0) return;
      for (Widget* widget : widgets) widget->Draw(state, overlay);
      if (widgets.empty()) DrawParticles(object, state, overlay);
    });
  }
}

}  // namespace

Vector3 InterfaceCamera::ScreenToWorldPoint(Vector3 screenPoint) const {
  return {Canvas::ScreenToWorld(Vector2(screenPoint)), 0};
}

Vector3 InterfaceCamera::WorldToScreenPoint(Vector3 worldPoint) const {
  return {Canvas::WorldToScreen(Vector2(worldPoint)), 0};
}

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("Depth", &Canvas::Depth);
  type.Field("Camera", &Canvas::Camera);
}

// The floor of 1 keeps the result above zero, as the conversions below divide by it.
float Canvas::PixelsPerUnit() { return std::max(Display::Width(), 1) / kWidth; }

Vector2 Canvas::ScreenSize() { return {kWidth, Display::Height() / PixelsPerUnit()}; }

Vector2 Canvas::ScreenToWorld(Vector2 screenPoint) { return (screenPoint - DisplaySize() / 2.0f) / PixelsPerUnit(); }

Vector2 Canvas::WorldToScreen(Vector2 worldPoint) { return worldPoint * PixelsPerUnit() + DisplaySize() / 2.0f; }

void Canvas::DrawAll(OverlayList& overlay) {
  Layout::Flush();
  const int generation = Font::GlyphGeneration();
  DrawLayers(overlay);
  // Drawing can advance the glyph generation, and what was added before that would then refer to
  // replaced glyphs. The second pass clears the list first, so nothing is in it twice.
  const bool earlierGlyphsWereOverwritten = generation != Font::GlyphGeneration();
  if (earlierGlyphsWereOverwritten) DrawLayers(overlay);
}

std::vector<Handle<SceneObject>> Canvas::HitAll(Vector2 screenPoint) {
  Layout::Flush();
  std::vector<Handle<SceneObject>> hits;
  for (const Canvas* canvas : ShownCanvases()) {
    WalkLayer(*canvas, [&](SceneObject& object, std::span<Widget* const> widgets, const WidgetState& state) {
      if (!state.TakesInput || state.LetsInputThrough) return;
      if (!Rect{state.Clip.Min, state.Clip.Max}.Contains(screenPoint)) return;
      const auto target = std::ranges::find_if(widgets, &Widget::IsTouchTarget);
      if (target != widgets.end() && (*target)->Transform().ContainsScreenPoint(screenPoint)) hits.push_back(&object);
    });
  }
  // The walk runs back to front; HitTop relies on the topmost being first.
  std::ranges::reverse(hits);
  return hits;
}

Handle<SceneObject> Canvas::HitTop(Vector2 screenPoint) {
  const std::vector<Handle<SceneObject>> hits = HitAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Handle<Widget>> Canvas::ShownWidgets() {
  Layout::Flush();
  std::vector<Handle<Widget>> shown;
  for (const Canvas* canvas : ShownCanvases()) {
    WalkLayer(*canvas, [&](SceneObject&, std::span<Widget* const> widgets, const WidgetState& state) {
      if (!widgets.empty() && state.Opacity > 0 && state.Shows(widgets.front()->Transform().ScreenBounds())) {
        shown.insert(shown.end(), widgets.begin(), widgets.end());
      }
    });
  }
  return shown;
}

void Canvas::FitAll() {
  // Disabled canvases can be left out, because OnEnabled fits them on their return.
  for (Canvas* canvas : enabledCanvases) canvas->Fit();
}

void Canvas::OnEnabled() {
  Widget::OnEnabled();
  enabledCanvases.push_back(this);
  Fit();
}

void Canvas::OnDisabled() {
  Widget::OnDisabled();
  std::erase(enabledCanvases, this);
}

void Canvas::Fit() { Transform().SetSize(ScreenSize()); }

}  // namespace engine
