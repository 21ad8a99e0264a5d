/*
 * Maps a point on a track to a value between two bounds, and shows the value as a fill amount and
 * a knob position. Touch and code both go through SetValue, which updates the picture before it
 * tells the listeners.
 */
#include "engine/ui/controls/slider.h"

namespace engine {
namespace {

const Registered<Slider> kTypes;

}  // namespace

void Slider::Describe(Type<Slider>& type) {
  type.Base<Selectable>();
  type.Field("Value", &Slider::m_Value);
  type.Field("Min", &Slider::Min);
  type.Field("Max", &Slider::Max);
  type.Field("WholeNumbers", &Slider::WholeNumbers);
  type.Field("Fill", &Slider::Fill);
  type.Field("Knob", &Slider::Knob);
  type.Field("OnValueChanged", &Slider::OnValueChanged);
}

void Slider::SetValue(float value) {
  // Clamped after rounding, so rounding cannot leave the range. From 0 to 10 in whole numbers, 7.6
  // gives 8 and 12.3 gives 10.
  value = std::isnan(value) ? Min : Clamp(WholeNumbers ? std::round(value) : value, Min, Max);
  if (std::exchange(m_Value, value) == value) return;
  ShowValue();
  Send(OnValueChanged, Data(value));
  ValueChanged(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  SlideTo(event.Position);
}

void Slider::SlideTo(Vector2 screenPoint) {
  if (!Interactable) return;
  // The knob's anchors are shares of its parent's width, so the finger is measured against that
  // same rectangle. On a track from -200 to 200, a touch at 100 is a share of 0.75.
  RectTransform& track = Knob ? *Knob->Owner()->Parent()->GetComponent<RectTransform>() : Transform();
  const Rect& span = track.LocalRect();
  SetValue(Lerp(Min, Max, InverseLerp(span.Min.x, span.Max.x, track.ScreenToLocal(screenPoint).x)));
}

void Slider::ShowValue() {
  const float share = InverseLerp(Min, Max, m_Value);
  if (Fill) Fill->SetFillAmount(share);
  if (Knob) Knob->SetAnchors({share, Knob->AnchorMin().y}, {share, Knob->AnchorMax().y});
}

}  // namespace engine
