/// A bindable value that is kept in the preference store.
#pragma once

#include "engine/platform/preferences.h"
#include "game/core/brevik_debug.h"
#include "game/ui/framework/model/property.h"

namespace game::ViewBind {

// Takes its value from the store when constructed and writes each later assignment there before
// the value in memory changes, so an OnChange listener already finds the new value in the store.
template <class T>
class PersistentProperty : public Property<T> {
 public:
  using Property<T>::operator=;

  explicit PersistentProperty(std::string key, T defaultValue = {}) : _key(std::move(key)) {
    // A key that is missing is created with the default, so it exists from the first construction
    // on.
    if (!Preferences::Instance().HasKey(_key)) Write(defaultValue);
    // The base version is called because the override would write the value just read straight
    // back.
    Property<T>::SetValue(Read(defaultValue));
  }

  void SetValue(T value) override {
    // An equal value is written too, although the base then announces nothing.
    Write(value);
    Property<T>::SetValue(std::move(value));
  }

 private:
  void Write(const T& value) const {
    if constexpr (std::integral<T>) {
      Preferences::Instance().SetInt(_key, static_cast<int>(value));
    } else if constexpr (std::floating_point<T>) {
      Preferences::Instance().SetFloat(_key, static_cast<float>(value));
    } else if constexpr (std::same_as<T, std::string>) {
      Preferences::Instance().SetString(_key, value);
    } else {
      BrevikDebug::LogWarning("Type " + ShortTypeName(typeid(T)) + " is not supported for persistent properties");
    }
  }

  T Read(const T& fallback) const {
    if constexpr (std::integral<T>) {
      return static_cast<T>(Preferences::Instance().GetInt(_key, static_cast<int>(fallback)));
    } else if constexpr (std::floating_point<T>) {
      return Preferences::Instance().GetFloat(_key, static_cast<float>(fallback));
    } else if constexpr (std::same_as<T, std::string>) {
      return Preferences::Instance().GetString(_key, fallback);
    } else {
      return T{};
    }
  }

  std::string _key;
};

}  // namespace game::ViewBind
