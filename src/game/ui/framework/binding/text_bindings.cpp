/*
 * Formats model values into text and shows it in the label or input field of the same object. Both
 * bindings read their properties, run Compose, tell OnValueChange and then call ShowText. The
 * single binding also works backwards: OnUpdate polls the input field and writes changed text to
 * the model inside IgnoringChanges, and OnChange does nothing while _ignoreChanges is set.
 */
#include "game/ui/framework/binding/text_bindings.h"

#include "engine/ui/controls/input_field.h"
#include "engine/ui/label.h"
#include "game/ui/framework/binding/wid_utils.h"

namespace game {
namespace {

const Registered<WidTextBinding, WidTextMultiBinding> kTypes;

constexpr std::string_view kNoContext = "WidTextBinding.UpdateBinding - context is null";

/// A format that cannot be filled in is logged and shown as it stands.
std::string Compose(const std::string& format, std::span<const FormatArgument> values) {
  // The "$" sections go first, so placeholders inside them are not filled in. If FormatList fails,
  // text still holds this result.
  std::string text = WidUtils::LocalizeFormat(format);
  Guarded([&] { text = FormatList(text, values); });
  return text;
}

void ShowText(const SceneObject& object, const std::string& text) {
  if (InputField* input = object.GetComponent<InputField>()) input->SetText(text);
  if (Label* label = object.GetComponent<Label>()) label->SetText(text);
}

}  // namespace

void WidTextBinding::Describe(Type<WidTextBinding>& type) {
  type.Base<WidBinding>();
  type.Field("Format", &WidTextBinding::Format);
}

void WidTextBinding::OnCreated() {
  WidBinding::OnCreated();
  // Stays null on an object without an input field, and OnUpdate then has nothing to do.
  _UiInputReceiver = GetComponent<InputField>();
}

void WidTextBinding::Bind() { _property = Watch(path(), kNoContext); }

std::string WidTextBinding::GetValue() const {
  const FormatArgument value = GetTextValue(_property);
  return Compose(Format, {&value, 1});
}

void WidTextBinding::OnChange() {
  if (_ignoreChanges) return;
  const std::string text = GetValue();
  OnValueChange(text);
  ShowText(*Owner(), text);
}

void WidTextBinding::OnUpdate() {
  if (!_UiInputReceiver || _UiInputReceiver->Text() == _prevFrameInputText) return;
  // Remembered before the write, so an unchanged text is not written again in the next update.
  _prevFrameInputText = _UiInputReceiver->Text();
  IgnoringChanges([this] { SetValue(_prevFrameInputText); });
}

void WidTextMultiBinding::Describe(Type<WidTextMultiBinding>& type) {
  type.Base<WidMultiBinding>();
  type.Field("Format", &WidTextMultiBinding::Format);
}

void WidTextMultiBinding::Bind() {
  // Cleared so that binding again does not add the paths twice. Their order decides the numbers:
  // the first path fills {0}.
  _propertyGroups.clear();
  for (const std::string& path : Paths) _propertyGroups.push_back(Watch(path, kNoContext));
}

std::vector<FormatArgument> WidTextMultiBinding::GetRawValues() const {
  std::vector<FormatArgument> values;
  for (const ViewBind::FoundProperty& property : _propertyGroups) values.push_back(GetTextValue(property));
  return values;
}

std::string WidTextMultiBinding::GetValue() const { return Compose(Format, GetRawValues()); }

void WidTextMultiBinding::OnChange() {
  const std::string text = GetValue();
  OnValueChange(text);
  ShowText(*Owner(), text);
}

}  // namespace game
