/// Bindable values: what a view model shows, and how widgets hear that it changed.
#pragma once

#include <string>

#include "game/core/prelude.h"

namespace engine {
class Sprite;
}

namespace game::ViewBind {

class PropertyBase : public Object {
 public:
  PropertyBase() = default;
  PropertyBase(const PropertyBase&) = delete;
  PropertyBase& operator=(const PropertyBase&) = delete;

  /// Raised after the value has changed.
  CallbackList<void()> OnChange;

  void OnValueChanged() { OnChange(); }
  void ClearOnChange() { OnChange.Clear(); }
  /// The exact type of the value.
  virtual const std::type_info& HeldType() const = 0;
  bool IsOfType(const std::type_info& type) const { return type == HeldType(); }

 protected:
  /// Raises OnChange with `_changing` set, and clears it however that ends.
  void Announce();

  bool _changing = false;
};

template <class T>
bool Differ(const T& a, const T& b) {
  return !(a == b);
}
/// For these, unlike for vectors, NaN equals NaN.
bool Differ(float a, float b);
bool Differ(double a, double b);
bool Differ(const Color& a, const Color& b);

/// Declared as `Property<int> LevelProperty;`, published as `type.Field("LevelProperty", &Self::LevelProperty)`, and
/// bound by the path "Level". Assign to it and read it like the value itself. Storing an equal value costs no widget
/// any work, and a store made while a change is being announced is dropped.
template <class T>
class Property : public PropertyBase {
 public:
  using Content = T;

  Property() = default;
  explicit Property(T value) : _value(std::move(value)) {}

  const T& GetValue() const { return _value; }
  operator const T&() const { return _value; }
  void operator=(T value) { SetValue(std::move(value)); }

  virtual void SetValue(T value) {
    if (_changing || !IsValueDifferent(value)) return;
    _value = std::move(value);
    Announce();
  }
  const std::type_info& HeldType() const final { return typeid(T); }

 protected:
  virtual bool IsValueDifferent(const T& value) const { return Differ(_value, value); }

 private:
  T _value{};
};

extern template class Property<bool>;
extern template class Property<int>;
extern template class Property<float>;
extern template class Property<std::string>;

/// Only its owner can change it; what a binding writes is ignored.
template <class T>
class ReadonlyProperty : public Property<T> {
 public:
  using Property<T>::Property;

  void SetValue(T) override {}
  void InternalSetValue(T value) { Property<T>::SetValue(std::move(value)); }
};

/// Ignores changes of up to one part in `Steps`.
template <class T, int Steps>
class TolerantProperty : public Property<T> {
 public:
  using Property<T>::Property;
  using Property<T>::operator=;

 private:
  bool IsValueDifferent(const T& value) const override { return std::abs(value - this->GetValue()) > T{1} / Steps; }
};

using FloatProperty = TolerantProperty<float, 10'000>;
using DoubleProperty = TolerantProperty<double, 1'000'000>;
using IntProperty = Property<int>;
using StringProperty = Property<std::string>;
using BoolProperty = Property<bool>;

}  // namespace game::ViewBind
