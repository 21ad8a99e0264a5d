/// One line of text that the player edits, with the keyboard or an input method.
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"

namespace engine {

struct Keystroke;

class InputField : public Selectable, public ClickHandler {
 public:
  /// Also after SetText, when that changes anything.
  CallbackList<void(const std::string&)> ValueChanged;
  /// On Return, Escape, or a press elsewhere, before the click that the press leads to.
  CallbackList<void(const std::string&)> EditEnded;
  std::vector<NamedCall> OnEndEdit;
  /// On Return only, after the end of the edit.
  std::vector<NamedCall> OnSubmit;

  /// These two limit what is typed or pasted. The limit counts characters; 0 is none.
  int CharacterLimit = 0;
  bool DigitsOnly = false;
  /// A left-aligned label that fills its parent, which clips it. It slides to keep the caret in view.
  Handle<Label> TextLabel;
  /// All optional: shown while the field is empty; a child of the label; shown while the field has the keyboard.
  Handle<SceneObject> Placeholder;
  Handle<Graphic> Caret;
  Handle<SceneObject> FocusMark;

  static void Describe(Type<InputField>& type);

  const std::string& Text() const { return m_Text; }
  void SetText(std::string text);

  bool IsFocused() const;
  void Focus();
  void EndEdit();

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreated() override { Show(); }
  void OnDisabled() override;
  void OnUpdate() override;

  void Unfocus();
  void Apply(const Keystroke& stroke);
  void Insert(std::string_view typed);
  /// Replaces a run of characters and leaves the caret after the new ones.
  void Replace(std::size_t first, std::size_t count, std::u32string_view characters);
  void Show();
  void ShowCaret(std::size_t index);

  std::string m_Text;
  std::size_t m_CaretIndex = 0;
  double m_CaretMovedAt = 0;
};

}  // namespace engine
