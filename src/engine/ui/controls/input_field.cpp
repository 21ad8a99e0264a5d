/*
 * Edits a line of text from the frame's keystrokes while the field has the focus, which one field
 * at most holds. Each update first looks for a press elsewhere, then applies the keys in order,
 * then refreshes the label and the caret. Edits from the keyboard pass through Replace and
 * SetText, so the listeners hear of them as they do of changes made in code. The caret index
 * counts decoded characters, not bytes of UTF-8.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/desktop.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

const Registered<InputField> kTypes;

Handle<InputField> focused;

bool PressBeganOutside(const SceneObject* object) {
  return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
    if (touch.Phase != TouchPhase::Began) return false;
    const SceneObject* hit = Canvas::HitTop(touch.Position);
    return !hit || !hit->IsUnder(object);
  });
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
  type.Base<Selectable>();
  type.Field("Text", &InputField::m_Text);
  type.Field("CharacterLimit", &InputField::CharacterLimit);
  type.Field("DigitsOnly", &InputField::DigitsOnly);
  type.Field("TextLabel", &InputField::TextLabel);
  type.Field("Placeholder", &InputField::Placeholder);
  type.Field("Caret", &InputField::Caret);
  type.Field("FocusMark", &InputField::FocusMark);
  type.Field("OnEndEdit", &InputField::OnEndEdit);
  type.Field("OnSubmit", &InputField::OnSubmit);
}

void InputField::SetText(std::string text) {
  if (text == m_Text) return;
  m_Text = text;
  // Shorter text can leave the caret past its end, and Show inserts at the caret, so this has to
  // come first.
  m_CaretIndex = std::min(m_CaretIndex, DecodeUtf8(m_Text).size());
  Show();
  // Passes the local copy, which stays the same even if a listener calls SetText again.
  ValueChanged(text);
}

bool InputField::IsFocused() const { return focused == this; }

void InputField::Focus() {
  if (IsFocused() || !IsActiveAndEnabled()) return;
  if (focused) focused->EndEdit();
  focused = this;
  m_CaretIndex = DecodeUtf8(m_Text).size();
  Show();
}

void InputField::EndEdit() {
  if (!IsFocused()) return;
  // The focus goes before the listeners are called, so a listener that ends the edit again does
  // nothing. The text is copied because they may change it.
  Unfocus();
  Show();
  const std::string text = m_Text;
  Send(OnEndEdit, text);
  EditEnded(text);
}

void InputField::OnPointerClick(const PointerEvent& event) {
  if (!Interactable) return;
  Focus();
  const float x = TextLabel->Transform().ScreenToLocal(event.Position).x;
  const std::size_t length = DecodeUtf8(m_Text).size();
  // Focus put the caret at the end; here it goes before the first character whose centre is not
  // left of the tap. With centres at 10, 30 and 50, a tap at 35 gives index 2.
  m_CaretIndex = 0;
  while (m_CaretIndex < length && TextLabel->CharacterBox(m_CaretIndex).Center().x < x) ++m_CaretIndex;
  m_CaretMovedAt = Time::RealNow();
}

void InputField::OnDisabled() {
  Selectable::OnDisabled();
  if (IsFocused()) Unfocus();
}

void InputField::OnUpdate() {
  if (!IsFocused()) {
    if (Caret && Caret->IsEnabled()) Show();  // It lost the keyboard by being hidden.
    return;
  }
  if (!Interactable || PressBeganOutside(Owner())) return EndEdit();
  for (const Keystroke& stroke : Input::Keystrokes()) {
    // Return, Escape or a listener can end the edit midway; the remaining keys are then dropped.
    if (IsFocused()) Apply(stroke);
  }
  if (!IsFocused()) return;
  Show();
  const Rect bounds = Transform().ScreenBounds();
  Input::SetTextEntryArea(TextEntryArea{bounds.Min, bounds.Max});
}

void InputField::Unfocus() {
  focused = nullptr;
  Input::SetTextEntryArea(std::nullopt);
}

void InputField::Apply(const Keystroke& stroke) {
  // Restarts the blink, so the caret stays visible while keys arrive.
  m_CaretMovedAt = Time::RealNow();
  if (!stroke.Text.empty()) return Insert(stroke.Text);
  if (!Input::Composition().empty()) return;  // The keys are the input method's.

  const std::string& key = stroke.Key;
  const std::size_t length = DecodeUtf8(m_Text).size();
  if (key == "backspace" && m_CaretIndex > 0) return Replace(m_CaretIndex - 1, 1, U"");
  if (key == "delete" && m_CaretIndex < length) return Replace(m_CaretIndex, 1, U"");
  if (key == "v" && stroke.WithControl) return Insert(Desktop::Clipboard());
  if (key == "escape") return EndEdit();
  if (key == "return" || key == "keypad enter") {
    EndEdit();
    // Reads the text after the end of the edit, so whatever its listeners changed is what gets
    // submitted.
    return Send(OnSubmit, m_Text);
  }
  if (key == "left" && m_CaretIndex > 0) --m_CaretIndex;
  if (key == "right" && m_CaretIndex < length) ++m_CaretIndex;
  if (key == "home") m_CaretIndex = 0;
  if (key == "end") m_CaretIndex = length;
}

void InputField::Insert(std::string_view typed) {
  std::u32string characters = DecodeUtf8(typed);
  std::erase_if(characters,
                [this](char32_t code) { return code < U' ' || (DigitsOnly && (code < U'0' || code > U'9')); });
  if (CharacterLimit > 0) {
    // Keeps what still fits: with a limit of 10 and 8 characters present, a paste of 5 is cut to
    // 2. Text already over the limit, which SetText allows, leaves room for 0.
    characters.resize(Clamp(CharacterLimit - std::ssize(DecodeUtf8(m_Text)), 0, std::ssize(characters)));
  }
  Replace(m_CaretIndex, 0, characters);
}

void InputField::Replace(std::size_t first, std::size_t count, std::u32string_view characters) {
  // Moved before SetText, which shows the caret and calls the listeners.
  m_CaretIndex = first + characters.size();
  SetText(EncodeUtf8(DecodeUtf8(m_Text).replace(first, count, characters)));
}

void InputField::Show() {
  const std::u32string composition = IsFocused() ? DecodeUtf8(Input::Composition()) : U"";
  // The unfinished composition is only displayed at the caret; `m_Text` does not contain it. It
  // also hides the placeholder.
  const std::u32string shown = DecodeUtf8(m_Text).insert(m_CaretIndex, composition);
  if (Placeholder) Placeholder->SetActive(shown.empty());
  if (FocusMark) FocusMark->SetActive(IsFocused());
  if (!TextLabel) return;
  TextLabel->SetText(EncodeUtf8(shown));
  ShowCaret(IsFocused() ? m_CaretIndex + composition.size() : 0);
}

void InputField::ShowCaret(std::size_t index) {
  constexpr double kBlinkSeconds = 1;
  constexpr float kCaretRoom = 8;
  RectTransform& rect = TextLabel->Transform();
  const Rect box = TextLabel->CharacterBox(index);
  // Slides the label left just far enough to leave room for the caret: with a right edge of 200
  // and the caret at 250, the offset is 200 - 8 - 250 = -58. A caret at 100 would give 92, which
  // is capped at 0. Without focus the index is 0, which brings the start of the text back.
  rect.SetAnchoredPosition(
      {std::min(0.0f, rect.LocalRect().Max.x - kCaretRoom - box.Min.x), rect.AnchoredPosition().y});
  if (!Caret) return;
  Caret->SetEnabled(IsFocused());
  Caret->SetAlpha(std::fmod(Time::RealNow() - m_CaretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0);
  Caret->Owner()->SetLocalPosition({box.Min.x, box.Center().y, 0});
}

}  // namespace engine
