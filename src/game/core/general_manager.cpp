/// The registry of the domain services that need no scene object.
#include "game/core/general_manager.h"

#include <map>

#include "game/core/prelude.h"

namespace game {
namespace {

// Holds a factory and, later, an instance for each manager, both keyed by class name. Registration
// objects fill the factories, InitManager turns them into instances, and only then do Find and the
// three broadcast calls have anything to work on.
struct Registry {
  std::map<std::string, std::shared_ptr<IManager> (*)()> Factories;
  std::map<std::string, std::shared_ptr<IManager>> managerDic;
};

Registry& TheRegistry() {
  static Registry& registry = *new Registry;  // Never freed: GetManager keeps pointers into it.
  return registry;
}

void CallAll(void (IManager::*operation)()) {
  for (const auto& [name, manager] : TheRegistry().managerDic) (*manager.*operation)();
}

}  // namespace

void GeneralManager::Register(const std::type_info& type, std::shared_ptr<IManager> (*create)()) {
  TheRegistry().Factories[ShortTypeName(type)] = create;
}

void GeneralManager::InitManager(bool /*includeIL*/) {
  Registry& registry = TheRegistry();
  // A repeated call keeps the existing instances, so a factory registered after the first one is
  // not run.
  if (!registry.managerDic.empty()) return;
  // A constructor that asks for another manager finds only those earlier in the alphabet; such
  // lookups belong in Initialize.
  for (const auto& [name, create] : registry.Factories) registry.managerDic.emplace(name, create());
}

void GeneralManager::Initialize() { CallAll(&IManager::Initialize); }
void GeneralManager::UnInitialize() { CallAll(&IManager::UnInitialize); }
void GeneralManager::RegistNetHandler() { CallAll(&IManager::RegistNetHandler); }

IManager& GeneralManager::Find(const std::type_info& type) {
  const std::string name = ShortTypeName(type);
  const auto found = TheRegistry().managerDic.find(name);
  if (found == TheRegistry().managerDic.end()) throw std::out_of_range("There is no manager " + name);
  return *found->second;
}

}  // namespace game
