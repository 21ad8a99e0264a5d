/*
 * Loads scenes by building a template and moving its children into the world as roots. Load waits
 * a frame and then calls LoadNow, which takes the prepared scene if the name fits and builds one
 * otherwise. The list here records what is loaded, while the world holds the active scene's name.
 */
#include "engine/assets/scenes.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// In order of loading; a scene loaded twice is listed twice, and one Unload removes both.
std::vector<std::string> g_LoadedScenes;

std::unique_ptr<Template> Build(const std::string& name) {
  const AssetFile* file = Assets::Find("scenes", name);
  if (!file) throw std::runtime_error(Format("There is no '{0}' among the scenes", name));
  auto scene = std::make_unique<Template>(*file);
  scene->SetName(name);
  return scene;
}

std::unique_ptr<Template>& Prepared() {
  static auto& prepared = *new std::unique_ptr<Template>;  // Never freed, as the rest of the scene is not.
  return prepared;
}

bool IsPrepared(const std::string& name) { return Prepared() && Prepared()->Name() == name; }

Routine LoadInNextFrame(std::string name, Scenes::Mode mode, Callback<void(bool)> done) {
  co_await NextFrame();
  done(Scenes::LoadNow(name, mode));
}

}  // namespace

void Scenes::Load(std::string name, Mode mode, Callback<void(bool)> done) {
  StartTask(LoadInNextFrame(std::move(name), mode, std::move(done)));
}

bool Scenes::LoadNow(const std::string& name, Mode mode) {
  std::unique_ptr<Template> scene;
  // Building comes before any destruction, so a failure leaves the current scenes standing.
  if (!Guarded([&] { scene = IsPrepared(name) ? std::move(Prepared()) : Build(name); })) return false;

  if (mode == Mode::Single) {
    World::Instance().DestroyScene(Active());
    // Walks a copy, because Unload erases from the list.
    for (const std::string& loaded : std::vector(g_LoadedScenes)) Unload(loaded);
    SetActive(name);
  }
  g_LoadedScenes.push_back(name);

  const std::vector<SceneObject*> roots = scene->Prototype()->Children();
  // All roots are placed before any wakes, so a hook can find the others.
  for (SceneObject* root : roots) World::Place(*root, nullptr, name);
  World::Wake(roots);
  Guarded([&] { Loaded()(name); });
  return true;
}

SceneObject& Scenes::Prepare(const std::string& name) {
  // If building throws, the scene prepared before stays.
  if (!IsPrepared(name)) Prepared() = Build(name);
  return *Prepared()->Prototype();
}

void Scenes::Unload(const std::string& name) {
  if (std::erase(g_LoadedScenes, name) == 0) return;
  // Chosen before the objects go, so a dying scene is not the active one.
  if (Active() == name) SetActive(g_LoadedScenes.empty() ? "" : g_LoadedScenes.front());
  World::Instance().DestroyScene(name);
}

bool Scenes::IsLoaded(const std::string& name) { return std::ranges::count(g_LoadedScenes, name) > 0; }
void Scenes::Check(const std::string& name) { Build(name); }
const std::string& Scenes::Active() { return World::Instance().ActiveScene; }
void Scenes::SetActive(const std::string& name) { World::Instance().ActiveScene = name; }

CallbackList<void(const std::string&)>& Scenes::Loaded() {
  static CallbackList<void(const std::string&)> loaded;
  return loaded;
}

}  // namespace engine
