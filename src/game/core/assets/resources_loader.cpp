/// Loading by name, and the preload of the battle's templates.
#include "game/core/assets/resources_loader.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/template.h"
#include "game/app/analytics/events.h"
#include "game/app/game_component.h"
#include "game/config/records.h"
#include "game/core/assets/pre_load_assets.h"
#include "game/core/messenger.h"

namespace game {
namespace {

/// Few enough that the loading screen keeps moving.
constexpr std::size_t kTemplatesPerFrame = 12;

// Turns a failed load into a log entry and null, so that one bad file costs only its own template
// and the loop over the label goes on.
std::shared_ptr<Template> Preload(const std::string& label, const AssetFile& file) {
  try {
    return Assets::Require<Template>(file.Name);
  } catch (const std::exception& error) {
    Log::Error("[Assets] preload failed, label={0}, key={1}, internalId={2}, ex={3}", label, file.Name, file.ShortPath,
               error.what());
    return nullptr;
  }
}

// A label that cannot be located gives an empty list, and the preload passes on to the next label.
std::vector<const AssetFile*> Locate(const std::string& label) {
  try {
    return Assets::Labelled(label);
  } catch (const std::exception& error) {
    Log::Error("[Assets] location load failed, label={0}, ex={1}", label, error.what());
    return {};
  }
}

}  // namespace

void ResourcesLoader::LogMissing(const std::string& path) { Log::Error("no such res {0}", path); }

ResourcesLoader::InstanceLoad ResourcesLoader::LoadInstance(std::string path, SceneObject* parent) {
  InstanceLoad load;
  load.m_Path = std::move(path);
  // Left unset without a parent, so that await_resume can tell "no parent wanted" from "the parent
  // is gone".
  if (parent) load.m_Parent = parent;
  return load;
}

ResourcesLoader::InstanceLoad ResourcesLoader::LoadInstance(std::string path, Vector3 position, Quaternion rotation) {
  InstanceLoad load = LoadInstance(std::move(path), nullptr);
  load.m_Position = position;
  load.m_Rotation = rotation;
  return load;
}

void ResourcesLoader::LoadInstance(std::string path, SceneObject* parent, Callback<void(Handle<SceneObject>)> done) {
  StartTask(Deliver(LoadInstance(std::move(path), parent), std::move(done)));
}

Handle<SceneObject> ResourcesLoader::InstanceLoad::await_resume() const {
  // A parent was asked for but was destroyed during the load: the instance would have no place, so
  // none is made.
  if (m_Parent && !*m_Parent) return nullptr;
  const auto loaded = AssetLoad<Template>(m_Path).await_resume();
  if (!loaded) return nullptr;
  const SceneObject& prototype = *loaded->Prototype();
  // Where the caller gave no position or rotation, the template's own are used.
  return Instantiate(prototype, m_Position.value_or(prototype.Position()), m_Rotation.value_or(prototype.Rotation()),
                     m_Parent.value_or(nullptr));
}

std::vector<std::string> ResourcesLoader::GetPreLoadResFormSample() {
  std::vector<std::string> names;
  const auto gather = [&names](const auto& table) {
    for (const auto& row : table) row->GetLoadRes(names);
  };
  gather(SampleFactory::HeroSampleFactory);
  gather(SampleFactory::MonsterSampleFactory);
  gather(SampleFactory::TurretSampleFactory);
  gather(SampleFactory::SkillSampleFactory);
  gather(SampleFactory::BattleEffectSampleFactory);
  for (const auto& weapon : SampleFactory::WeaponSampleFactory) {
    // An index, not an iterator, as the names added next may move the vector's storage. With 40
    // names before and 3 added, those at 40 to 42 are this weapon's.
    const std::size_t first = names.size();
    weapon->GetLoadRes(names);
    if (weapon->IsDontClear) std::for_each(names.begin() + first, names.end(), &KeepThroughClears);
  }
  const std::vector<std::string>& paths = PreLoadAssets::Instance()->Paths;
  names.insert(names.end(), paths.begin(), paths.end());

  std::set<std::string> seen{""};
  std::vector<std::string> distinct;
  for (const std::string& name : names) {
    // Keeps the first of each name and the order of the rest: a, b, a becomes a, b.
    if (seen.insert(name).second) distinct.push_back(name);
  }
  return distinct;
}

// Loads the four labels one after another, each filling a quarter of the progress; the third runs
// from 0.5 to 0.75. A label that fails does not stop the others, so the end is reported even if
// templates could not be loaded.
Routine ResourcesLoader::ResourcesPreLoad() {
  static constexpr const char* kLabels[] = {"Battle", "BattleSound", "BattleAmmo", "BattleEffect"};
  constexpr float kSpanPerLabel = 0.25f;
  constexpr float kMarkPerLabel = 0.2f;

  // What this leaves behind is the names handed to KeepThroughClears, for weapons whose templates
  // outlast a clear.
  Guarded(&GetPreLoadResFormSample, "[Assets Exception] GetPreLoadResFormSample");
  LoadOver = false;
  for (int i = 0; i < std::ssize(kLabels); ++i) {
    LoadPercent = i * kMarkPerLabel;
    co_await PreloadLabelAllConcurrent(kLabels[i], i * kSpanPerLabel, kSpanPerLabel);
  }
  LoadPercent = std::size(kLabels) * kMarkPerLabel;
  GameComponent::Instance()->loadAllVideo();
  LoadPercent = 1;
  // Set before the broadcast, so that listeners that ask find the loading finished.
  LoadOver = true;
  RecordEvent(ModuleConversionEvent(ModuleConversionTypeEnum::LoadResources, "success"));
  Messenger::Broadcast(EGameEvent::E_ResLoadOver);
}

Routine ResourcesLoader::PreloadLabelAllConcurrent(std::string label, float basePercent, float percentSpan) {
  // The first template of a name holds, over all labels.
  static auto& preloaded = *new std::map<std::string, std::shared_ptr<Template>>;

  const std::vector<const AssetFile*> files = Locate(label);
  for (std::size_t done = 0; done < files.size(); ++done) {
    if (done % kTemplatesPerFrame == 0) {
      // Multiplying the float first keeps this from being a division of whole numbers. An empty
      // label never gets here, so there is no division by zero.
      LoadPercent = basePercent + percentSpan * done / files.size();
      co_await NextFrame();
    }
    const auto loaded = Preload(label, *files[done]);
    if (!loaded) continue;
    SceneObject* prototype = loaded->Prototype();
    // The map holds on to the template, and with it the prototype that the pool is given by
    // pointer. A later template of the same name is let go, and a repeated preload adds nothing
    // twice.
    if (preloaded.emplace(prototype->Name(), loaded).second) AddResourceToPool(prototype, prototype->Name());
  }
  LoadPercent = basePercent + percentSpan;
}

}  // namespace game
