/*
 * Opens a copy of the menu on a cover that spans the screen, with one toggle for each option. A
 * tap on the cover closes it, while a tap on an option closes it and sets the value. The cover's
 * handle doubles as the record of whether a menu is open. Replacing the options or disabling the
 * control also closes the menu.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/assets/template.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

const Registered<Dropdown> kTypes;

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Base<Selectable>();
  type.Field("Options", &Dropdown::m_Options);
  type.Field("Value", &Dropdown::m_Value);
  type.Field("Caption", &Dropdown::Caption);
  type.Field("Menu", &Dropdown::Menu);
  type.Field("OnValueChanged", &Dropdown::OnValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  m_Options = std::move(options);
  // With 3 options a value of 4 becomes 2, and with none it becomes 0. Unlike SetValue, this tells
  // no listener.
  m_Value = Clamp(m_Value, 0, std::max(0, static_cast<int>(m_Options.size()) - 1));
  Close();
  ShowCaption();
}

void Dropdown::SetValue(int index) {
  if (m_Options.empty()) return;
  index = Clamp(index, 0, static_cast<int>(m_Options.size()) - 1);
  if (std::exchange(m_Value, index) == index) return;
  ShowCaption();
  Send(OnValueChanged, Data(index));
  ValueChanged(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (Interactable && !m_Cover && !m_Options.empty()) Open();
}

void Dropdown::OnDisabled() {
  Selectable::OnDisabled();
  Close();
}

void Dropdown::ShowCaption() {
  if (Caption) Caption->SetText(m_Value >= 0 && m_Value < std::ssize(m_Options) ? m_Options[m_Value] : "");
}

void Dropdown::Open() {
  m_Cover = SceneObject::Create("OpenDropdown", Owner()->GetComponentInParent<Raycaster>()->Owner());
  m_Cover->AddComponent<Graphic>()->Transform().SetSize(Canvas::ScreenSize());
  m_Cover->SetPosition(kZero);
  const Handle<Button> outside = m_Cover->AddComponent<Button>();
  // The menu lies below the cover, so a press on the cover would otherwise shrink the menu too.
  outside->PressedScale = 1;
  outside->Clicked.Add(this, &Dropdown::Close);

  // The copy starts below the dropdown, where its anchors give it the intended size and place.
  // Both are read there and restored after the move, since the cover has a different rectangle.
  const Handle<SceneObject> menu = Instantiate(*Menu, Owner());
  menu->SetActive(true);
  const Handle<RectTransform> rect = menu->GetComponent<RectTransform>();
  const Vector2 size = rect->Size();
  const Vector3 position = menu->Position();
  menu->SetParent(m_Cover);
  rect->SetSize(size);
  menu->SetPosition(position);

  const Handle<Toggle> pattern = menu->GetComponentInChildren<Toggle>();
  for (int index = 0; index < std::ssize(m_Options); ++index) AddOption(*pattern, index);
  // Only now, as every option is copied from it.
  pattern->Owner()->DestroyNow();
}

void Dropdown::AddOption(const Toggle& pattern, int index) {
  const Handle<SceneObject> option = Instantiate(*pattern.Owner(), pattern.Owner()->Parent());
  option->SetName(ToText(index));
  option->GetComponentInChildren<Label>()->SetText(m_Options[index]);
  const Handle<Toggle> toggle = option->GetComponent<Toggle>();
  // Set before the handler is added, or marking the current option would close the menu at once.
  toggle->SetOn(index == m_Value);
  // The new state is ignored: a tap on the current option turns its toggle off, yet should just
  // close the menu. SetValue then finds no change.
  toggle->ValueChanged.Add(this, [this, index](bool) {
    Close();
    SetValue(index);
  });
}

void Dropdown::Close() {
  if (m_Cover) m_Cover->Destroy();
}

}  // namespace engine
