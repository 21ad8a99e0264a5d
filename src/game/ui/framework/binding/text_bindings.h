/// Bindings that show values as text, in the label or the input field of their own object.
#pragma once

#include "game/ui/framework/binding/binding.h"

namespace engine {
class InputField;
}

namespace game {

/// Writes what the player types back into the model. An empty path means the object's name.
class WidTextBinding : public WidBinding {
 public:
  std::string Format = "{0}";
  CallbackList<void(const std::string&)> OnValueChange;

  static void Describe(Type<WidTextBinding>& type);
  std::vector<Reference> References() const override { return {{path(), Leaf::Text}}; }

  const std::string& path() const { return Path.empty() ? Owner()->Name() : Path; }
  std::string GetValue() const;
  /// As if the player had typed it.
  void SetValue(const std::string& text) { SetTextValue(_property, text); }

 private:
  void Bind() override;
  void OnChange() override;
  void OnCreated() override;
  void OnUpdate() override;

  ViewBind::FoundProperty _property;
  Handle<InputField> _UiInputReceiver;
  std::string _prevFrameInputText;
};

class WidTextMultiBinding : public WidMultiBinding {
 public:
  std::string Format;
  CallbackList<void(const std::string&)> OnValueChange;

  static void Describe(Type<WidTextMultiBinding>& type);
  std::vector<Reference> References() const override { return EachPathAs(Leaf::Text); }

  std::vector<FormatArgument> GetRawValues() const;
  std::string GetValue() const;

 private:
  void Bind() override;
  void OnChange() override;

  std::vector<ViewBind::FoundProperty> _propertyGroups;
};

}  // namespace game
