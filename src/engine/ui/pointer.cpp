/*
 * Turns the frame's touches into calls on the handler interfaces. A press is kept per touch id
 * from one frame to the next: its start fixes the objects to press and to click, its movement may
 * hand it to a drag, and its end delivers release, click, drop and end of drag in that order.
 * Targets are found by walking up from the object that was hit.
 */
#include "engine/ui/pointer.h"

#include <map>

#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// Units that a press must travel to be a drag.
constexpr float kDragThreshold = 20;

template <class Handler>
Handler* AsRunning(Component* component) {
  // The interfaces are unrelated to Component, so it takes a dynamic_cast to cross over to them.
  return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler, class Test>
Handle<SceneObject> NearestWith(SceneObject* object, const Test& accepts) {
  for (; object; object = object->Parent()) {
    for (Component* component : object->Components()) {
      if (const Handler* handler = AsRunning<Handler>(component); handler && accepts(*handler)) return object;
    }
  }
  return nullptr;
}

template <class Handler>
Handle<SceneObject> NearestWith(SceneObject* object) {
  return NearestWith<Handler>(object, [](const Handler&) { return true; });
}

template <class Handler, class Parameter, class Argument>
void Deliver(SceneObject* object, void (Handler::*method)(Parameter), const Argument& argument) {
  if (!object) return;
  for (Component* component : object->Components()) {
    if (Handler* handler = AsRunning<Handler>(component)) Guarded([&] { (handler->*method)(argument); });
  }
}

/// One finger, from its press to its release.
class Press {
 public:
  void Follow(const Touch& touch) {
    if (touch.Phase == TouchPhase::Stationary) return;
    // Hit follows the pointer while m_FirstHit stays put; Dragged must be carried over, as the
    // event is rebuilt.
    m_Event = {touch.Position, touch.PressPosition, touch.Delta, Canvas::HitTop(touch.Position), m_Event.Dragged};
    if (touch.Phase == TouchPhase::Began) return Begin();
    if (touch.Delta != Vector2(0)) Move();
    if (touch.IsOver()) End(touch.Phase == TouchPhase::Ended);
  }

 private:
  void Begin() {
    m_FirstHit = m_Event.Hit;
    m_Pressed = NearestWith<PressHandler>(m_FirstHit);
    m_Clicked = Pointer::ClickTarget(m_FirstHit);
    Deliver(NearestWith<DragHandler>(m_FirstHit), &DragHandler::OnTouched, m_Event);
    Deliver(m_Pressed, &PressHandler::OnPointerDown, m_Event);
  }

  void Move() {
    // At 2 pixels per unit, 30 pixels from the press are 15 units and no drag, while 50 pixels are
    // 25 and enough. As long as no handler wants the drag, each further move asks again.
    const float travelled = Distance(m_Event.Position, m_Event.PressPosition) / Canvas::PixelsPerUnit();
    if (!m_Event.Dragged && travelled >= kDragThreshold) TryToBeginDrag();
    Deliver(m_Event.Dragged, &DragHandler::OnDrag, m_Event);
  }

  void TryToBeginDrag() {
    m_Event.Dragged =
        NearestWith<DragHandler>(m_FirstHit, [this](const DragHandler& handler) { return handler.WantsDrag(m_Event); });
    if (!m_Event.Dragged) return;
    m_Clicked = nullptr;
    // Exchanging with null keeps End() from sending a second OnPointerUp; an object that drags its
    // own press gets it at the release.
    if (m_Pressed != m_Event.Dragged) Deliver(std::exchange(m_Pressed, nullptr), &PressHandler::OnPointerUp, m_Event);
    Deliver(m_Event.Dragged, &DragHandler::OnBeginDrag, m_Event);
  }

  void End(bool lifted) {
    Deliver(m_Pressed, &PressHandler::OnPointerUp, m_Event);
    // Click targets are compared, not hits, so sliding from one child of a button to another still
    // clicks.
    if (lifted && m_Clicked == Pointer::ClickTarget(m_Event.Hit)) Pointer::DeliverClick(m_Clicked, m_Event);
    if (lifted && m_Event.Dragged) Deliver(NearestWith<DropHandler>(m_Event.Hit), &DropHandler::OnDrop, m_Event);
    Deliver(m_Event.Dragged, &DragHandler::OnEndDrag, m_Event);
  }

  PointerEvent m_Event;
  Handle<SceneObject> m_FirstHit;
  Handle<SceneObject> m_Pressed;
  Handle<SceneObject> m_Clicked;
};

void RoutePointers() {
  static std::map<int, Press> presses;
  for (const Touch& touch : Input::Touches()) {
    // An id seen for the first time gets a fresh press; erasing it at the end stops a reused id
    // from inheriting an old drag.
    presses[touch.Id].Follow(touch);
    if (touch.IsOver()) presses.erase(touch.Id);
  }
  if (Input::Wheel() == 0) return;
  Deliver(NearestWith<WheelHandler>(Canvas::HitTop(Input::PointerPosition())), &WheelHandler::OnWheel, Input::Wheel());
}

const FrameSystem kPointers(Phase::Gestures, &RoutePointers);

}  // namespace

Handle<SceneObject> Pointer::ClickTarget(SceneObject* hit) { return NearestWith<ClickHandler>(hit); }

void Pointer::DeliverClick(SceneObject* object, const PointerEvent& event) {
  Deliver(object, &ClickHandler::OnPointerClick, event);
}

}  // namespace engine
