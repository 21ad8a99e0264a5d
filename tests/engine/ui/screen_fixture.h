/// A canvas on a screen of one pixel a unit, and a finger to use on it.
#pragma once

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/loop.h"
#include "engine/ui/canvas.h"
#include "support/support.h"

namespace engine {

// A test has to call Show before anything else here, since the lookups and the destructor go
// through m_Screen. Lookups return references and expect the object and its component to exist.
class ScreenFixture : public testing::Test {
 protected:
  ScreenFixture() { Display::SetSize(1080, 1920); }
  ~ScreenFixture() override { m_Screen->DestroyNow(); }

  /// The YAML list of the canvas's children.
  void Show(const std::string& children) {
    m_Screen = support::Spawn("Canvas: {}\nRaycaster: {}\nchildren:\n" + children);
    // The first frame lays the canvas out, so bounds can be read as soon as Show returns.
    Loop::RunFrames(1);
  }

  SceneObject& Named(std::string_view path) const { return *m_Screen->FindDescendant(path); }
  template <class T>
  T& Get(std::string_view path) const {
    return *Named(path).GetComponent<T>();
  }
  Rect BoundsOf(std::string_view path) const { return Get<RectTransform>(path).ScreenBounds(); }
  Vector2 CentreOf(std::string_view path) const { return BoundsOf(path).Center(); }

  static void Press(Vector2 point) {
    Input::PressPointer(0, point);
    Loop::RunFrames(1);
  }
  /// In five frames.
  static void MoveBy(Vector2 travel) {
    for (int frame = 0; frame < 5; ++frame) {
      // A fifth of the way each frame, from wherever the pointer is now, so that controls see a
      // drag and not one jump.
      Input::MovePointer(0, Input::PointerPosition() + travel / 5.0f);
      Loop::RunFrames(1);
    }
  }
  static void Release() {
    Input::ReleasePointer(0, Input::PointerPosition());
    Loop::RunFrames(1);
  }
  void Tap(std::string_view path) const {
    // Press and release fall in separate frames, so the control sees the finger down before it
    // lifts.
    Press(CentreOf(path));
    Release();
  }

  Handle<SceneObject> m_Screen;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Rect.
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << Format("({}, {}) to ({}, {})", rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y);
}

}  // namespace engine
