/*
 * Holds back incoming events and applies them to one shared state at the start of a frame. Each
 * feeding function only queues a closure; BeginFrame clears what belonged to the last frame, then
 * runs the closures in order until one answers false. That one and all behind it stay queued, so a
 * quick press and release are spread over frames without losing their order. The readers show the
 * state as BeginFrame left it.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "engine/base/text.h"
#include "engine/scene/loop.h"

namespace engine::Input {
namespace {

struct State {
  /// An event applies itself, or answers false to wait, with all behind it, for the next frame.
  std::deque<std::function<bool()>> Waiting;
  std::vector<Touch> Touches;
  glm::vec2 Pointer{0};
  float Wheel = 0;
  std::set<std::string> KeysHeld;
  std::set<std::string> KeysGoneDown;
  std::vector<Keystroke> Keystrokes;
  std::string Composition;
  std::optional<engine::TextEntryArea> Entry;
} state;

const FrameSystem kInput(Phase::Input, &BeginFrame);

// The pointer holds only until the list of touches next changes.
Touch* FindTouch(int id) {
  const auto found = std::ranges::find(state.Touches, id, &Touch::Id);
  return found == state.Touches.end() ? nullptr : &*found;
}

bool Advance(int id, glm::vec2 position, TouchPhase phase) {
  // Without a touch of this id, as when a mouse moves with no button held, only the pointer's
  // position changes.
  if (Touch* touch = FindTouch(id)) {
    // A touch must be seen as Began for a whole frame. A press, move and release fed together give
    // Began in one frame, and the move and the release both in the next.
    if (touch->Phase == TouchPhase::Began || touch->IsOver()) return false;
    // Several moves in one frame add up: from 10 to 15 to 22 gives 12.
    touch->Delta += position - touch->Position;
    touch->Position = position;
    touch->Phase = phase;
  }
  state.Pointer = position;
  return true;
}

}  // namespace

void PressPointer(int id, glm::vec2 position) {
  state.Waiting.push_back([=] {
    // A second press of a finger that is still down is dropped. One that ended in this frame makes
    // the press wait until BeginFrame has removed the old touch, so an id is never listed twice.
    if (const Touch* touch = FindTouch(id)) return !touch->IsOver();
    if (!state.Keystrokes.empty()) return false;  // They belong to the field that has the keyboard now.
    state.Touches.push_back({.Id = id, .Position = position, .PressPosition = position});
    state.Pointer = position;
    return true;
  });
}

void MovePointer(int id, glm::vec2 position) {
  state.Waiting.push_back([=] { return Advance(id, position, TouchPhase::Moved); });
}

void ReleasePointer(int id, glm::vec2 position) {
  state.Waiting.push_back([=] { return Advance(id, position, TouchPhase::Ended); });
}

void Cancel() {
  state.Waiting.push_back([] {
    // Does not wait as Advance does: even a touch that began in this frame is canceled at once.
    for (Touch& touch : state.Touches) {
      if (!touch.IsOver()) touch.Phase = TouchPhase::Canceled;
    }
    state.KeysHeld.clear();
    return true;
  });
}

void TurnWheel(float notches) {
  state.Waiting.push_back([=] {
    state.Wheel += notches;
    return true;
  });
}

void PressKey(std::string_view name) {
  state.Waiting.push_back([key = ToLower(name)] {
    // A repeat finds the key already held, so it adds a keystroke but does not count as going down
    // again.
    if (state.KeysHeld.insert(key).second) state.KeysGoneDown.insert(key);
    // Control is judged when the event is applied, so a Ctrl press queued just before it already
    // counts.
    state.Keystrokes.push_back({key, "", KeyIsHeld("Left Ctrl") || KeyIsHeld("Right Ctrl")});
    return true;
  });
}

void ReleaseKey(std::string_view name) {
  state.Waiting.push_back([key = ToLower(name)] {
    state.KeysHeld.erase(key);
    return true;
  });
}

void TypeText(std::string text) {
  state.Waiting.push_back([text = std::move(text)] {
    state.Keystrokes.push_back({"", text});
    // Finished text takes the place of the unfinished one.
    state.Composition.clear();
    return true;
  });
}

void SetComposition(std::string text) {
  state.Waiting.push_back([text = std::move(text)] {
    state.Composition = text;
    return true;
  });
}

void BeginFrame() {
  // Touches that ended were kept for one frame so that the game could see it; they go before new
  // events are applied, which frees their ids.
  std::erase_if(state.Touches, std::mem_fn(&Touch::IsOver));
  for (Touch& touch : state.Touches) {
    // Holds for the touches that no event changes in this frame.
    touch.Phase = TouchPhase::Stationary;
    touch.Delta = {0, 0};
  }
  state.Wheel = 0;
  state.KeysGoneDown.clear();
  state.Keystrokes.clear();
  while (HasWaitingEvents() && state.Waiting.front()()) state.Waiting.pop_front();
}

bool HasWaitingEvents() { return !state.Waiting.empty(); }

std::span<const Touch> Touches() { return state.Touches; }

glm::vec2 PointerPosition() { return state.Pointer; }

float Wheel() { return state.Wheel; }

bool KeyWentDown(std::string_view name) { return state.KeysGoneDown.contains(ToLower(name)); }

bool KeyIsHeld(std::string_view name) { return state.KeysHeld.contains(ToLower(name)); }

std::span<const Keystroke> Keystrokes() { return state.Keystrokes; }

const std::string& Composition() { return state.Composition; }

void SetTextEntryArea(std::optional<engine::TextEntryArea> area) {
  // Text left unfinished must not turn up in the next field.
  if (!area) state.Composition.clear();
  state.Entry = area;
}

const std::optional<engine::TextEntryArea>& TextEntryArea() { return state.Entry; }

}  // namespace engine::Input
