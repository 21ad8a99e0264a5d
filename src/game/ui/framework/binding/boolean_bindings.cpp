/*
 * Reduces a bound value, or the selected state of the enclosing row, to one bool and drives a
 * widget with it. Bind keeps the watched property; OnChange evaluates it with Check, applies
 * Invert and hands the result to the subclass's ApplyNewValue. ApplyInputValue is the way back,
 * from widget to model. The audio subclass only stores the bool and lets its per-frame update move
 * the volume towards it.
 */
#include "game/ui/framework/binding/boolean_bindings.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/controls/button.h"

namespace game {
namespace {

const Registered<WidInteractbleBinding, WidTransformVariantBinding, WidAudibleBinding> kTypes;

}  // namespace

void WidBooleanBinding::Describe(Type<WidBooleanBinding>& type) {
  type.Base<WidBinding>();
  type.Field("CheckType", &WidBooleanBinding::CheckType);
  type.Field("Reference", &WidBooleanBinding::Reference);
  type.Field("DefaultValue", &WidBooleanBinding::DefaultValue);
  type.Field("Invert", &WidBooleanBinding::Invert);
}

// The leaf kind has to match what Check reads for the same CheckType, so a new check type needs a
// case in both.
std::vector<WidBaseBinding::Reference> WidBooleanBinding::References() const {
  switch (CheckType) {
    case CHECK_TYPE::IS_LIST_SELECTION:
      return {};
    case CHECK_TYPE::BOOLEAN:
      return {{Path, Leaf::Bool}};
    case CHECK_TYPE::EMPTY:
      return {{Path, Leaf::Text}};
    default:
      return {{Path, Leaf::Number}};
  }
}

// The typed pointers are null when the property is unbound or holds another type, and then
// DefaultValue answers. The three comparisons take an unreadable number as 0 instead: with
// Reference 5, LESS_THAN_REFERENCE then holds.
bool WidBooleanBinding::Check() const {
  const auto* flag = _property.As<bool>();
  const auto* text = _property.As<std::string>();
  switch (CheckType) {
    case CHECK_TYPE::BOOLEAN:
      return flag ? flag->GetValue() : DefaultValue;
    case CHECK_TYPE::EQUAL_TO_REFERENCE:
      return GetNumericValue(_property).value_or(0) == Reference;
    case CHECK_TYPE::GREATER_THAN_REFERENCE:
      return GetNumericValue(_property).value_or(0) > Reference;
    case CHECK_TYPE::LESS_THAN_REFERENCE:
      return GetNumericValue(_property).value_or(0) < Reference;
    case CHECK_TYPE::EMPTY:
      return text ? text->GetValue().empty() : DefaultValue;
    case CHECK_TYPE::IS_LIST_SELECTION:
      return _listItem ? _listItem->Selected() : DefaultValue;
  }
  return DefaultValue;
}

void WidBooleanBinding::OnChange() {
  // Invert also flips DefaultValue: an unbound BOOLEAN check with DefaultValue false and Invert on
  // applies true.
  if (!_ignoreChanges) ApplyNewValue(Check() != Invert);
}

void WidBooleanBinding::ApplyInputValue(bool inputValue) {
  auto* flag = _property.As<bool>();
  // Undoes Invert before storing: with Invert on, an input of true stores false, which OnChange
  // would show as true again. The change handler is muted meanwhile, so the widget is not set from
  // its own input.
  if (flag && CheckType == CHECK_TYPE::BOOLEAN) IgnoringChanges([&] { flag->SetValue(inputValue != Invert); });
}

void WidBooleanBinding::OnStart() {
  FindRow();  // Before the first picture, rather than a frame into it.
  WidBinding::OnStart();
}

// Called at start and again on updates until a row turns up; after that the early return keeps the
// handler from being added twice. The closing OnChange picks up a selection made before the
// handler was there.
void WidBooleanBinding::FindRow() {
  if (CheckType != CHECK_TYPE::IS_LIST_SELECTION || _listItem) return;
  _listItem = Owner()->GetComponentInParent<WidItemDataContext>();
  if (!_listItem) return;
  _listItem->OnSelectedChange.Add(this, &WidBooleanBinding::OnChange);
  OnChange();
}

void WidInteractbleBinding::ApplyNewValue(bool value) {
  if (Selectable* selectable = GetComponent<Selectable>()) selectable->Interactable = value;
}

void WidTransformVariantBinding::Describe(Type<WidTransformVariantBinding>& type) {
  type.Base<WidBooleanBinding>();
  type.Field("target", &WidTransformVariantBinding::target);
  type.Field("falseValue", &WidTransformVariantBinding::falseValue);
  type.Field("trueValue", &WidTransformVariantBinding::trueValue);
}

void WidAudibleBinding::Describe(Type<WidAudibleBinding>& type) {
  type.Base<WidBooleanBinding>();
  type.Field("MasterVolume", &WidAudibleBinding::MasterVolume);
  type.Field("FadeSpeed", &WidAudibleBinding::FadeSpeed);
}

std::vector<WidBaseBinding::Reference> WidAudibleBinding::References() const {
  auto references = WidBooleanBinding::References();
  if (!MasterVolume.empty()) references.push_back({MasterVolume, Leaf::Number});
  return references;
}

void WidAudibleBinding::Bind() {
  // Looked up directly rather than through Watch, so that a change of the master volume calls
  // ApplyVolume and not the check.
  if (const auto* context = GetContext(MasterVolume)) _masterVolumeProperty = context->FindProperty(MasterVolume, this);
  if (auto* master = _masterVolumeProperty.As<float>()) master->OnChange.Add(this, &WidAudibleBinding::ApplyVolume);
  WidBooleanBinding::Bind();
}

void WidAudibleBinding::Unbind() {
  WidBooleanBinding::Unbind();
  // The handler is reached through the property, so it must be removed before the property is
  // reset.
  if (auto* master = _masterVolumeProperty.As<float>()) master->OnChange.Remove(this, &WidAudibleBinding::ApplyVolume);
  _masterVolumeProperty = {};
}

void WidAudibleBinding::OnUpdate() {
  WidBooleanBinding::OnUpdate();
  const float goal = _audible ? 1 : 0;
  if (_volume == goal) return;
  // FadeSpeed is the change in volume per unit of engine time: at 2, a delta of 0.1 moves the
  // volume by 0.2. Once the goal is reached, the return above leaves the sources alone.
  _volume = MoveTowards(_volume, goal, Time::Delta() * FadeSpeed);
  ApplyVolume();
}

void WidAudibleBinding::ApplyVolume() {
  const auto* master = _masterVolumeProperty.As<float>();
  for (AudioSource* source : Owner()->GetComponents<AudioSource>()) {
    // Without a bound float the master factor is 1. A fade at 0.5 under a master of 0.8 plays at
    // 0.4.
    source->SetVolume(_volume * (master ? master->GetValue() : 1));
  }
}

}  // namespace game
