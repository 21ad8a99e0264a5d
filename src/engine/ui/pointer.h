/// Pointer events. Each goes to the object under the pointer, or else to its nearest ancestor, that has an enabled
/// component with the matching interface. An exception in a handler is logged and ends that handler alone.
#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Positions are pixels from the bottom left of the screen.
struct PointerEvent {
  Vector2 Position{0};
  Vector2 PressPosition{0};
  Vector2 Delta{0};
  /// The topmost object under the pointer now.
  Handle<SceneObject> Hit;
  /// The object whose handler has the drag, once there is one.
  Handle<SceneObject> Dragged;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  /// Also when another object takes the press over as a drag.
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PressHandler() = default;
};

class ClickHandler {
 public:
  /// A press and a release on the same object, with no drag between them.
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

class DragHandler {
 public:
  /// A press that may become a drag.
  virtual void OnTouched(const PointerEvent& /*event*/) {}
  /// False leaves the drag to an ancestor.
  virtual bool WantsDrag(const PointerEvent& /*event*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

class DropHandler {
 public:
  virtual void OnDrop(const PointerEvent& event) = 0;

 protected:
  ~DropHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

/// What lies under a point is `Canvas::HitAll`.
namespace Pointer {

/// The object that a click on this one would reach.
Handle<SceneObject> ClickTarget(SceneObject* hit);
/// To that object's own handlers, and no ancestor's.
void DeliverClick(SceneObject* object, const PointerEvent& event);

}  // namespace Pointer
}  // namespace engine
