/// One of a list of options, chosen from a menu that opens on a tap.
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"

namespace engine {

class Dropdown : public Selectable, public ClickHandler {
 public:
  /// Also after SetValue, when that changes anything.
  CallbackList<void(int)> ValueChanged;
  std::vector<NamedCall> OnValueChanged;
  Handle<Label> Caption;
  /// An inactive child, copied to the front of the screen on opening. Its one toggle is the pattern for the options.
  Handle<SceneObject> Menu;

  static void Describe(Type<Dropdown>& type);

  const std::vector<std::string>& Options() const { return m_Options; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return m_Value; }
  /// Clamped to the options.
  void SetValue(int index);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreated() override { ShowCaption(); }
  void OnDisabled() override;
  void ShowCaption();
  void Open();
  void AddOption(const Toggle& pattern, int index);
  void Close();

  std::vector<std::string> m_Options;
  int m_Value = 0;
  Handle<SceneObject> m_Cover;  ///< Over the whole screen while the menu is open; a tap on it closes the menu.
};

}  // namespace engine
