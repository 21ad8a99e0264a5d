/// Touches, the mouse, keys and typed text. A window or a script feeds events in; the game reads them frame by frame.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its left button is held. In pixels from the bottom left.
struct Touch {
  int Id = 0;
  TouchPhase Phase = TouchPhase::Began;
  glm::vec2 Position{0};
  glm::vec2 PressPosition{0};
  glm::vec2 Delta{0};  ///< Since the last frame.

  bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// A key going down (or repeating), or a piece of typed text; never both.
struct Keystroke {
  std::string Key;  ///< In lower case.
  std::string Text;
  bool WithControl = false;
};

/// Where text is being typed, in pixels from the bottom left: an input method puts its candidates beside it.
struct TextEntryArea {
  glm::vec2 Min{0};
  glm::vec2 Max{0};

  bool operator==(const TextEntryArea&) const = default;
};

/// Keys go by their SDL names, in any case: "Escape", "Return", "Backspace", "Left Ctrl", "F1", "Q".
namespace Input {

constexpr int kMousePointer = -1;

// Feeding. Events wait for the next frame; a press and its release never fall into the same one.
void PressPointer(int id, glm::vec2 position);
void MovePointer(int id, glm::vec2 position);
void ReleasePointer(int id, glm::vec2 position);
/// Every pointer and key is let go and nothing is clicked, as when the window loses the focus.
void Cancel();
/// Positive is away from the user.
void TurnWheel(float notches);
void PressKey(std::string_view name);
void ReleaseKey(std::string_view name);
void TypeText(std::string text);
/// The unfinished text of an input method.
void SetComposition(std::string text);

/// Makes the waiting events this frame's.
void BeginFrame();
bool HasWaitingEvents();

/// In the order in which they began, with those that ended in this frame.
std::span<const Touch> Touches();
/// Where the mouse or a finger was last seen.
glm::vec2 PointerPosition();
float Wheel();
bool KeyWentDown(std::string_view name);
bool KeyIsHeld(std::string_view name);
std::span<const Keystroke> Keystrokes();
const std::string& Composition();

/// Set by the field that has the keyboard; the window turns text input on while there is one.
void SetTextEntryArea(std::optional<engine::TextEntryArea> area);
const std::optional<engine::TextEntryArea>& TextEntryArea();

}  // namespace Input
}  // namespace engine
