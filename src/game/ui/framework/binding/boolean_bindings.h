/// Bindings that turn a value into a yes or no.
#pragma once

#include "game/ui/framework/binding/numeric_bindings.h"

namespace game {

enum class CHECK_TYPE {
  BOOLEAN,
  EQUAL_TO_REFERENCE,
  GREATER_THAN_REFERENCE,
  LESS_THAN_REFERENCE,
  EMPTY,
  IS_LIST_SELECTION,  ///< Whether the row that it lies in is selected; it needs no path.
};

class WidBooleanBinding : public WidBinding {
 public:
  CHECK_TYPE CheckType = CHECK_TYPE::BOOLEAN;
  double Reference = 0;
  /// For when nothing is bound.
  bool DefaultValue = false;
  bool Invert = false;

  static void Describe(Type<WidBooleanBinding>& type);
  std::vector<WidBaseBinding::Reference> References() const override;

  /// Writes a widget's value into a bound bool.
  void ApplyInputValue(bool inputValue);

 protected:
  virtual void ApplyNewValue(bool value) = 0;
  void Bind() override { _property = Watch(Path); }
  void OnChange() override;
  void OnUpdate() override { FindRow(); }
  void OnStart() override;

 private:
  bool Check() const;
  void FindRow();

  ViewBind::FoundProperty _property;
  Handle<WidItemDataContext> _listItem;
};

class WidInteractbleBinding : public WidBooleanBinding {
  void ApplyNewValue(bool value) override;
};

class WidTransformVariantBinding : public WidBooleanBinding {
 public:
  TransformPart target = TransformPart::Px;
  float falseValue = 0;
  float trueValue = 0;

  static void Describe(Type<WidTransformVariantBinding>& type);

 private:
  void ApplyNewValue(bool value) override { SetTransformPart(*Owner(), target, value ? trueValue : falseValue); }
};

/// Fades its object's audio sources in and out, in engine time.
class WidAudibleBinding : public WidBooleanBinding {
 public:
  /// The path of a float.
  std::string MasterVolume;
  float FadeSpeed = 1;

  static void Describe(Type<WidAudibleBinding>& type);
  std::vector<WidBaseBinding::Reference> References() const override;
  void ApplyVolume();

 private:
  void Bind() override;
  void Unbind() override;
  void ApplyNewValue(bool value) override { _audible = value; }
  void OnUpdate() override;

  bool _audible = false;
  float _volume = 0;
  ViewBind::FoundProperty _masterVolumeProperty;
};

}  // namespace game
