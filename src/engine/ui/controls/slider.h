/// A value chosen by sliding a knob from left to right.
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace engine {

class Slider : public Selectable, public DragHandler {
 public:
  /// Also after SetValue, when that changes anything.
  CallbackList<void(float)> ValueChanged;
  std::vector<NamedCall> OnValueChanged;
  float Min = 0;
  float Max = 1;
  bool WholeNumbers = false;
  /// Both are optional. The knob travels the width of its parent.
  Handle<Image> Fill;
  Handle<RectTransform> Knob;

  static void Describe(Type<Slider>& type);

  float Value() const { return m_Value; }
  /// Clamped to the range; NaN counts as `Min`.
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override;
  bool WantsDrag(const PointerEvent&) const override { return Interactable; }
  void OnDrag(const PointerEvent& event) override { SlideTo(event.Position); }

 private:
  void OnCreated() override { ShowValue(); }
  void SlideTo(Vector2 screenPoint);
  void ShowValue();

  float m_Value = 0;
};

}  // namespace engine
