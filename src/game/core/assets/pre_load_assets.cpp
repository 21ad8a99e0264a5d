/// The parent of all idle pooled objects.
#include "game/core/assets/pre_load_assets.h"

#include "game/core/assets/resources_loader.h"

namespace game {
namespace {
// Makes its own object the parent of the pool, then adds the listed templates under their own
// names, skipping empty entries, so that code can rent them by name.
const Registered<PreLoadAssets> kTypes;
}

void PreLoadAssets::Describe(Type<PreLoadAssets>& type) {
  type.Field("Paths", &PreLoadAssets::Paths);
  type.Field("AddToPoolGameObject", &PreLoadAssets::AddToPoolGameObject);
}

void PreLoadAssets::Init() {
  ResourcesLoader::SetPoolParent(Owner());
  for (SceneObject* prototype : AddToPoolGameObject) {
    if (prototype) ResourcesLoader::AddResourceToPool(prototype, prototype->Name());
  }
}

}  // namespace game
