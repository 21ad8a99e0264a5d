/// The registry of the domain services that need no scene object.
#pragma once

#include <memory>
#include <typeinfo>

#include "engine/base/object.h"

namespace game {

class IManager : public engine::Object {
 public:
  virtual void Initialize() {}
  virtual void UnInitialize() {}
  virtual void RegistNetHandler() {}
};

/// Managers are created, and walked, in the alphabetical order of their class names.
class GeneralManager {
 public:
  /// Makes a manager known. In its .cpp file: `const GeneralManager::Registration<HeroManager> kManager;`.
  template <std::derived_from<IManager> T>
  struct Registration {
    Registration() {
      Register(typeid(T), []() -> std::shared_ptr<IManager> { return std::make_shared<T>(); });
    }
  };

  /// Creates every manager, once. The argument has no effect.
  static void InitManager(bool includeIL = true);
  static void Initialize();
  static void UnInitialize();
  static void RegistNetHandler();

  /// Never null: throws std::out_of_range before `InitManager`, or for a class that is not registered.
  template <class T>
  static T* GetManager() {
    static T* const manager = &dynamic_cast<T&>(Find(typeid(T)));  // Managers last as long as the process.
    return manager;
  }

 private:
  static void Register(const std::type_info& type, std::shared_ptr<IManager> (*create)());
  static IManager& Find(const std::type_info& type);
};

}  // namespace game
