/*
 * Turns pointer events into a pressed look and into calls to listeners. The pressed look is never
 * stored in the object: it is worked out from the press state and the clock whenever a walk asks
 * for the widget's influence. Clicks and changes of value go first to the calls wired by name,
 * then to the callbacks added in code.
 */
#include "engine/ui/controls/button.h"

namespace engine {
namespace {

const Registered<Button, Toggle> kTypes;

}  // namespace

void NamedCall::Describe(Type<NamedCall>& type) {
  type.Field("Target", &NamedCall::Target);
  type.Field("Method", &NamedCall::Method);
}

void ColorSet::Describe(Type<ColorSet>& type) {
  type.Field("Normal", &ColorSet::Normal);
  type.Field("Pressed", &ColorSet::Pressed);
  type.Field("Disabled", &ColorSet::Disabled);
  type.Field("DisabledChildren", &ColorSet::DisabledChildren);
}

void Selectable::Describe(Type<Selectable>& type) {
  type.Field("Interactable", &Selectable::Interactable);
  type.Field("Colors", &Selectable::Colors);
  type.Field("PressedScale", &Selectable::PressedScale);
}

void Selectable::Influence(WidgetState& state) const {
  const float depth = PressDepth();
  state.Tint = state.Tint * (Interactable ? Colors.Normal * Lerp(Color(), Colors.Pressed, depth) : Colors.Disabled);
  if (!Interactable) state.ChildTint = state.ChildTint * Colors.DisabledChildren;
  if (depth == 0) return;
  const float zoom = Lerp(1.0f, PressedScale, depth);
  // Keeps the centre in place while the control shrinks: with the centre at x = 500 and a zoom of
  // 0.94, the shift is 30, and 500 * 0.94 + 30 is 500 again. It needs the outer zoom, so it comes
  // before the next line.
  state.Shift += Transform().ScreenBounds().Center() * (1 - zoom) * state.Zoom;
  state.Zoom *= zoom;
}

void Selectable::OnDisabled() {
  Widget::OnDisabled();
  SetPressed(false);
}

void Selectable::Send(const std::vector<NamedCall>& calls, const Data& argument) const {
  for (const NamedCall& call : calls) {
    SceneObject* target = call.Target ? call.Target.Get() : Owner();
    if (!target->Send(call.Method, argument)) Log::Error("{0} has no method '{1}'", target->Path(), call.Method);
  }
}

void Selectable::SetPressed(bool pressed) {
  // Only a real change restarts the clock; a repeated release would otherwise replay the easing.
  if (std::exchange(m_IsPressed, pressed) != pressed) m_PressChangedAt = Time::RealNow();
}

/// It goes down at once, so that even the shortest tap shows, and eases back.
float Selectable::PressDepth() const {
  // At 0.03 s after the release the depth is 1 - 0.25 = 0.75, which makes a pressed scale of 0.94
  // a zoom of 0.955.
  constexpr float kRiseSeconds = 0.12f;
  return m_IsPressed ? 1 : 1 - Clamp01(static_cast<float>(Time::RealNow() - m_PressChangedAt) / kRiseSeconds);
}

void Button::Describe(Type<Button>& type) {
  type.Base<Selectable>();
  type.Field("OnClick", &Button::OnClick);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!Interactable) return;
  Send(OnClick);
  Clicked();
}

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Selectable>();
  type.Field("IsOn", &Toggle::m_IsOn);
  type.Field("OnMark", &Toggle::OnMark);
  type.Field("OffMark", &Toggle::OffMark);
  type.Field("OnValueChanged", &Toggle::OnValueChanged);
}

void Toggle::SetOn(bool on) {
  // The new value is stored before anyone is told, so a listener that sets the same value again
  // ends here instead of recursing.
  if (std::exchange(m_IsOn, on) == on) return;
  ShowMarks();
  Send(OnValueChanged, Data(on));
  ValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (Interactable) SetOn(!m_IsOn);
}

void Toggle::ShowMarks() {
  if (OnMark) OnMark->SetActive(m_IsOn);
  if (OffMark) OffMark->SetActive(!m_IsOn);
}

}  // namespace engine
