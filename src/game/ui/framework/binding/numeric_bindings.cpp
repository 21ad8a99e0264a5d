/*
 * Carries numbers between view models and widgets as doubles. A change is read from the watched
 * property and passed to ApplyNewValue; bindings with bounds first map it to a share from 0 to 1.
 * The slider and the image fill also have a way back, which maps the share to the model's range.
 * Multi bindings gather several paths into one list of values.
 */
#include "game/ui/framework/binding/numeric_bindings.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"

namespace game {
namespace {

const Registered<WidSliderBinding, WidFillAmountBinding, WidTransformValueBinding> kTypes;

constexpr std::string_view kNoContext = "FillNumericProperties - context is null";

}  // namespace

void SetTransformPart(SceneObject& object, TransformPart part, float value) {
  const auto with = [&](Vector3 vector) {
    // Relies on the enum's order, three axes for each group: Ry is 4, and 4 % 3 is 1, the y axis.
    // The vector is a copy, so the other two axes keep their values.
    vector[static_cast<int>(part) % 3] = value;
    return vector;
  };
  if (part <= TransformPart::Pz) {
    object.SetLocalPosition(with(object.LocalPosition()));
  } else if (part <= TransformPart::Rz) {
    object.SetLocalEulerAngles(with(object.LocalEulerAngles()));
  } else {
    object.SetLocalScale(with(object.LocalScale()));
  }
}

void WidNumericBinding::Bind() { _property = Watch(Path, kNoContext); }

void WidNumericBinding::OnChange() {
  const std::optional<double> value = GetNumericValue(_property);
  // An unreadable value leaves the widget as it is. Changes are ignored while the widget is set,
  // so that it does not trigger this binding again.
  if (value && !_ignoreChanges) IgnoringChanges([&] { ApplyNewValue(*value); });
}

void WidCustomBoundsNumericBinding::Describe(Type<WidCustomBoundsNumericBinding>& type) {
  type.Base<WidBinding>();
  type.Field("Min", &WidCustomBoundsNumericBinding::Min);
  type.Field("Max", &WidCustomBoundsNumericBinding::Max);
  type.Field("MinPath", &WidCustomBoundsNumericBinding::MinPath);
  type.Field("MaxPath", &WidCustomBoundsNumericBinding::MaxPath);
}

std::vector<WidBaseBinding::Reference> WidCustomBoundsNumericBinding::References() const {
  std::vector<Reference> references = WidNumericBinding::References();
  for (const std::string& bound : {MinPath, MaxPath}) {
    if (!bound.empty()) references.push_back({bound, Leaf::Number});
  }
  return references;
}

void WidCustomBoundsNumericBinding::Bind() {
  WidNumericBinding::Bind();
  if (!MinPath.empty()) _minProperty = Watch(MinPath, kNoContext);
  if (!MaxPath.empty()) _maxProperty = Watch(MaxPath, kNoContext);
}

void WidCustomBoundsNumericBinding::ApplyNewValue(double value) {
  // Bounds with a path are read afresh before each mapping and overwrite the fields; an unreadable
  // one becomes 0. With bounds 0 and 200, a value of 50 shows as 0.25. Equal bounds give 0 rather
  // than a division by zero.
  if (!MaxPath.empty()) Max = GetNumericValue(_maxProperty).value_or(0);
  if (!MinPath.empty()) Min = GetNumericValue(_minProperty).value_or(0);
  ShowValue(DataToSlider(value));
}

double WidSliderBinding::GetValue() const {
  const Slider* slider = GetComponent<Slider>();
  return slider ? slider->Value() : 0;
}

void WidSliderBinding::SetValue(double value) {
  if (Slider* slider = GetComponent<Slider>()) slider->SetValue(static_cast<float>(value));
}

void WidFillAmountBinding::Describe(Type<WidFillAmountBinding>& type) {
  type.Base<WidCustomBoundsNumericBinding>();
  type.Field("twoWay", &WidFillAmountBinding::twoWay);
}

void WidFillAmountBinding::ShowValue(double share) {
  if (Image* image = GetComponent<Image>()) image->SetFillAmount(static_cast<float>(share));
}

void WidFillAmountBinding::OnUpdate() {
  const Image* image = twoWay ? GetComponent<Image>() : nullptr;
  // The fill is remembered before the write, so one change is written once. With bounds 0 and 200,
  // a fill of 0.25 writes 50. The starting value of -1 lies outside the 0 to 1 range, so the first
  // fill counts as a change.
  if (image && image->FillAmount() != _prevValue) WriteModel(_prevValue = image->FillAmount());
}

void WidTransformValueBinding::Describe(Type<WidTransformValueBinding>& type) {
  type.Base<WidBinding>();
  type.Field("target", &WidTransformValueBinding::target);
}

void WidNumericMultiBinding::Bind() {
  // Binding again must not append to the properties of the previous round.
  _propertyGroups.clear();
  for (const std::string& path : Paths) _propertyGroups.push_back(Watch(path, kNoContext));
}

void WidNumericMultiBinding::OnChange() {
  std::vector<double> values;
  // An unreadable property still adds a 0, so each value keeps the index of its path in Paths.
  for (const auto& property : _propertyGroups) values.push_back(GetNumericValue(property).value_or(0));
  ApplyNewValue(values);
}

}  // namespace game
