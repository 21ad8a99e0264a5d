/// Every template, scene and sprite loads, and every text can be shown in every language.
#include "playtest/content_checks.h"

#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/ui/sprite.h"
#include "game/core/text/text_check.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using namespace engine;

template <class T>
void LoadAll() {
  // The loaded asset is dropped, as loading it is the whole test.
  for (const AssetFile* file : Assets::OfKind(T::kKind)) Assets::Load<T>(file->Name);
}

void CheckScenes() {
  // Guarded wraps one scene at a time, not the whole loop.
  for (const AssetFile* file : Assets::OfKind("scenes")) Guarded([&] { Scenes::Check(file->Name); });
}

void CheckTexts() {
  for (const std::string& fault : game::CheckTextTable()) Log::Error(fault);
}

void CheckCaptions(const AssetFile& file, SceneObject& prototype) {
  // The faults come without their origin, so the template's path is put in front.
  for (const std::string& fault : game::CheckTextKeys(prototype)) Log::Error("{0}: {1}", file.ShortPath, fault);
}

const ContentCheck kChecks[] = {
    {"templates", &LoadAll<Template>},
    {"scenes", &CheckScenes},
    {"sprites", &LoadAll<Sprite>},
    {"texts", &CheckTexts},
    {"captions", [] { ForEachPrototype(&CheckCaptions); }},
};

}  // namespace

void ForEachPrototype(const std::function<void(const AssetFile&, SceneObject&)>& visit) {
  for (const AssetFile* file : Assets::OfKind(Template::kKind)) {
    std::shared_ptr<Template> loaded;
    try {
      // Only the loading stands inside the try. An exception from the visit must not pass for a
      // template that does not load, as it would then be skipped in silence.
      loaded = Assets::Require<Template>(file->Name);
    } catch (const std::exception&) {
      continue;
    }
    // The shared pointer outlives the call, which keeps the template loaded while its prototype is
    // visited.
    Guarded([&] { visit(*file, *loaded->Prototype()); }, file->ShortPath);
  }
}

}  // namespace playtest
