/// Bindings that drive a widget from numbers of any type. Values travel as doubles.
#pragma once

#include "game/ui/framework/binding/binding.h"

namespace game {

/// One component of a local position, Euler rotation or scale.
enum class TransformPart { Px, Py, Pz, Rx, Ry, Rz, Sx, Sy, Sz };
void SetTransformPart(SceneObject& object, TransformPart part, float value);

class WidNumericBinding : public WidBinding {
 public:
  std::vector<Reference> References() const override { return {{Path, Leaf::Number}}; }

 protected:
  virtual void ApplyNewValue(double value) = 0;
  void Bind() override;

  ViewBind::FoundProperty _property;

 private:
  void OnChange() override;
};

/// Maps the model's range onto the widget's 0 to 1. A path, where given, replaces its bound.
class WidCustomBoundsNumericBinding : public WidNumericBinding {
 public:
  double Min = 0;
  double Max = 1;
  std::string MinPath;
  std::string MaxPath;

  static void Describe(Type<WidCustomBoundsNumericBinding>& type);
  std::vector<Reference> References() const override;

  double DataToSlider(double data) const { return Max == Min ? 0 : (data - Min) / (Max - Min); }
  double SliderToData(double slider) const { return Max == Min ? 0 : Min + (Max - Min) * slider; }

 protected:
  virtual void ShowValue(double share) = 0;
  void WriteModel(double share) { SetNumericValue(_property, SliderToData(share)); }
  static bool IsSame(double a, double b) { return a == b; }

 private:
  void Bind() override;
  void ApplyNewValue(double value) final;

  ViewBind::FoundProperty _minProperty;
  ViewBind::FoundProperty _maxProperty;
};

using WidPollingCustomBoundsNumericBinding = WidPolling<WidCustomBoundsNumericBinding, double>;

class WidSliderBinding : public WidPollingCustomBoundsNumericBinding {
  double GetValue() const override;
  void SetValue(double value) override;
};

/// Writes the image's fill back to the model unless `twoWay` is off, as a progress bar wants it.
class WidFillAmountBinding : public WidCustomBoundsNumericBinding {
 public:
  bool twoWay = true;

  static void Describe(Type<WidFillAmountBinding>& type);

 private:
  void ShowValue(double share) override;
  void OnUpdate() override;

  float _prevValue = -1;
};

class WidTransformValueBinding : public WidNumericBinding {
 public:
  TransformPart target = TransformPart::Px;

  static void Describe(Type<WidTransformValueBinding>& type);

 private:
  void ApplyNewValue(double value) override { SetTransformPart(*Owner(), target, static_cast<float>(value)); }
};

class WidNumericMultiBinding : public WidMultiBinding {
 public:
  std::vector<Reference> References() const override { return EachPathAs(Leaf::Number); }

 protected:
  virtual void ApplyNewValue(const std::vector<double>& values) = 0;

 private:
  void Bind() override;
  void OnChange() override;

  std::vector<ViewBind::FoundProperty> _propertyGroups;
};

}  // namespace game
