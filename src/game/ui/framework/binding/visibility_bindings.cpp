/*
 * Decides whether an object shows, from bindings that each keep one flag. New values reach
 * ApplyNewValue; ApplyVisibility then stores the flag, asks Visible for the joint answer and has
 * WidUtils set the scales and, for WidActiveBinding, the activity. The fading binding puts an
 * alpha ramp in between: it shows its object before fading in and hides it only after fading out.
 */
#include "game/ui/framework/binding/visibility_bindings.h"

#include <algorithm>

#include "engine/ui/graphic.h"
#include "game/ui/framework/binding/wid_utils.h"

namespace game {
namespace {

const Registered<WidVisibilityBinding, WidActiveBinding, WidFadeVisibilityBinding,
                 WidNumericComparisonVisibilityBinding>
    kTypes;

}  // namespace

bool IVisibilityBinding::ObjectVisible() const {
  return std::ranges::all_of(Target().GetComponents<IVisibilityBinding>(), &IVisibilityBinding::ComponentVisible);
}

bool IVisibilityBinding::Visible() const {
  if (!ObjectVisible()) return false;
  const SceneObject* parent = Target().Parent();
  // Starting at the parent keeps this object's own bindings out of the search. The recursion then
  // climbs from one ancestor with a binding to the next.
  const IVisibilityBinding* above = parent ? parent->GetComponentInParent<IVisibilityBinding>() : nullptr;
  return !above || above->Visible();
}

void IVisibilityBinding::ApplyVisibility(bool newValue, bool activeContol) {
  // Stored first, because Visible reads it.
  _selfVisible = newValue;
  if (activeContol) WidUtils::SetActive(&Target(), Visible());
  // SetActive scales the children without asking their own bindings, so this call has to come
  // after it to give them their say.
  WidUtils::SetVisible(&Target(), Visible());
}

void WidVisibilityBinding::OnCreated() {
  WidBooleanBinding::OnCreated();
  ApplyVisibility(ComponentVisible());
}

void WidActiveBinding::OnCreated() {
  WidBooleanBinding::OnCreated();
  // Only the scale is touched here; activity waits for ApplyNewValue.
  ApplyVisibility(ComponentVisible());
}

void WidFadeVisibilityBinding::Describe(Type<WidFadeVisibilityBinding>& type) {
  type.Base<WidBooleanBinding>();
  type.Field("fadeInDuration", &WidFadeVisibilityBinding::fadeInDuration);
  type.Field("fadeOutDuration", &WidFadeVisibilityBinding::fadeOutDuration);
  type.Field("dynamicContent", &WidFadeVisibilityBinding::dynamicContent);
  type.Field("autoDisable", &WidFadeVisibilityBinding::autoDisable);
}

void WidFadeVisibilityBinding::OnCreated() {
  WidVisibilityBinding::OnCreated();
  GrabContent();
}

void WidFadeVisibilityBinding::OnStart() {
  WidVisibilityBinding::OnStart();
  InvokeOnFadeFinish(_screenVisible);
}

void WidFadeVisibilityBinding::GrabContent() { _widgets = Owner()->GetComponentsInChildren<Graphic>(); }

void WidFadeVisibilityBinding::ApplyNewValue(bool value) {
  // The flag starts as false, so a first value of false starts no fade.
  if (std::exchange(_screenVisible, value) == value) return;
  if (value) {
    ApplyVisibility(true);
    InvokeOnFadeFinish(true);
  }
  _status = value ? Status::FadeIn : Status::FadeOut;
  _fade = 0;
}

void WidFadeVisibilityBinding::OnUpdate() {
  WidVisibilityBinding::OnUpdate();
  if (_status == Status::None) return;
  if (dynamicContent) GrabContent();

  constexpr float kInstant = 0.001f;
  const float duration = _status == Status::FadeIn ? fadeInDuration : fadeOutDuration;
  // A duration of 0.3 with a frame of 0.03 adds 0.1. One of 0.001 or less jumps to the end, which
  // also avoids dividing by zero.
  _fade = duration > kInstant ? Clamp01(_fade + Time::RealDelta() / duration) : 1;
  SetAlpha(_status == Status::FadeIn ? _fade : 1 - _fade);
  if (_fade < 1) return;

  // Reset before the callbacks run, so that a fade they start is not wiped.
  _status = Status::None;
  if (!_screenVisible) ApplyVisibility(false);
  InvokeOnFadeFinish(_screenVisible);
}

void WidFadeVisibilityBinding::SetAlpha(float alpha) {
  for (Graphic* widget : _widgets) {
    // A graphic may have been destroyed since it was collected.
    if (widget) widget->SetAlpha(alpha);
  }
}

void WidFadeVisibilityBinding::InvokeOnFadeFinish(bool visible) {
  if (autoDisable) Owner()->SetActive(visible);
  OnFadeFinish(visible);
}

void WidNumericComparisonVisibilityBinding::Describe(Type<WidNumericComparisonVisibilityBinding>& type) {
  type.Base<WidMultiBinding>();
  type.Field("operation", &WidNumericComparisonVisibilityBinding::operation);
}

void WidNumericComparisonVisibilityBinding::OnCreated() {
  WidNumericMultiBinding::OnCreated();
  ApplyVisibility(ComponentVisible());
}

void WidNumericComparisonVisibilityBinding::ApplyNewValue(const std::vector<double>& values) {
  // With fewer than two values the object keeps its present state.
  if (values.size() >= 2) ApplyVisibility(Compare(values[0], values[1]));
}

bool WidNumericComparisonVisibilityBinding::Compare(double a, double b) const {
  constexpr double kTolerance = 0.0001;
  switch (operation) {
    case Operation::Less:
      return a < b;
    case Operation::LessEqual:
      return a <= b;
    case Operation::Equal:
      // Only this case is tolerant: 1.00005 equals 1 here, yet LessEqual rejects it.
      return std::abs(a - b) < kTolerance;
    case Operation::GreaterEqual:
      return a >= b;
    case Operation::Greater:
      return a > b;
  }
  return false;
}

}  // namespace game
