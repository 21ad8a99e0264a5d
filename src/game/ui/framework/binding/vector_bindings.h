/// Bindings that drive a position, scale, rotation or size.
#pragma once

#include "game/ui/framework/binding/binding.h"

namespace game {

/// The model gives a vector, a texture (its size), or an object or component (its world position).
class WidVector3Binding : public WidBinding {
 public:
  std::vector<Reference> References() const override { return {{Path, Leaf::Vector}}; }

  Vector3 GetVector3Value() const;
  void SetVector3Value(Vector3 value);

 protected:
  virtual void ShowValue(Vector3 value) = 0;
  void WriteModel(Vector3 value) { SetVector3Value(value); }
  static bool IsSame(Vector3 a, Vector3 b) { return LengthSquared(a - b) < 1e-10f; }

 private:
  void Bind() override;
  void OnChange() override;
  SceneObject* BoundObject() const;

  ViewBind::FoundProperty _property;
};

using WidPollingVector3Binding = WidPolling<WidVector3Binding, Vector3>;

/// The widget gets value x `mul` + `add`.
class WidMappedVector3Binding : public WidPollingVector3Binding {
 public:
  Vector3 mul = kOne;
  Vector3 add;

  static void Describe(Type<WidMappedVector3Binding>& type);

 protected:
  Vector3 ToWidget(Vector3 value) const { return value * mul + add; }
  Vector3 ToModel(Vector3 shown) const;
};

class WidLocalPositionBinding : public WidMappedVector3Binding {
  Vector3 GetValue() const override { return ToModel(Owner()->LocalPosition()); }
  void SetValue(Vector3 value) override { Owner()->SetLocalPosition(ToWidget(value)); }
};

class WidLocalScaleBinding : public WidMappedVector3Binding {
  Vector3 GetValue() const override { return ToModel(Owner()->LocalScale()); }
  void SetValue(Vector3 value) override { Owner()->SetLocalScale(ToWidget(value)); }
};

class WidLocalEulerAnglesBinding : public WidPollingVector3Binding {
  Vector3 GetValue() const override { return Owner()->LocalEulerAngles(); }
  void SetValue(Vector3 value) override { Owner()->SetLocalEulerAngles(value); }
};

/// Of the size delta.
class WidRectTransformBinding : public WidPollingVector3Binding {
  Vector3 GetValue() const override;
  void SetValue(Vector3 value) override;
};

}  // namespace game
