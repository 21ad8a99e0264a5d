/*
 * Brings object trees to life, drives their components' hooks and frees what was destroyed, all
 * through one shared instance. A tree is built dormant, apart from the live roots, then linked by
 * Place and switched on by Wake, in that order. Running components are enlisted for their start
 * and their ticks, and a tick reaches only those already started. Requests to destroy wait in
 * queues until Sweep carries them out; destroyed objects lie in the graveyard until then, so
 * pointers to them stay usable for the frame.
 */
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {
namespace {

/// Pairs each object and component of a tree with its copy.
class Copies final : public Remapper {
 public:
  void Add(const Object* original, Object* copy) { m_Pairs.emplace_back(original, copy); }
  // Must come after the last Add and before the first CopyOf, whose binary search needs sorted
  // pairs.
  void Seal() { std::ranges::sort(m_Pairs); }

  Object* CopyOf(Object* original) const override {
    const auto pair = std::ranges::lower_bound(m_Pairs, original, {}, &Pair::first);
    // A pointer to something outside the copied tree comes back unchanged, so original and copy
    // share that target.
    return pair != m_Pairs.end() && pair->first == original ? pair->second : original;
  }

 private:
  using Pair = std::pair<const Object*, Object*>;
  std::vector<Pair> m_Pairs;
};

void CopyTree(const SceneObject& original, SceneObject& copy, Copies& copies) {
  copies.Add(&original, &copy);
  copy.SetTag(original.Tag());
  copy.SetLayer(original.Layer());
  copy.SetActive(original.IsActiveSelf());
  copy.SetLocalPosition(original.LocalPosition());
  copy.SetLocalRotation(original.LocalRotation());
  copy.SetLocalScale(original.LocalScale());
  for (Component* component : original.Components()) {
    const TypeInfo& type = TypeOf(*component);
    Component* twin = copy.AddComponent(type);
    twin->SetEnabled(component->IsEnabled());
    // Copied references still point into the original tree. CloneDormant remaps them once all
    // pairs are known, as a field may refer to an object copied later.
    type.CopyFields(SelfOf(*component), SelfOf(*twin));
    copies.Add(component, twin);
  }
  for (const SceneObject* child : original.Children()) {
    // Create makes the child dormant too, because Place takes that state from the parent.
    CopyTree(*child, *SceneObject::Create(child->Name(), &copy), copies);
  }
}

}  // namespace

World& World::Instance() {
  static World& world = *new World;  // Never freed: the process ends without tearing the scene down.
  return world;
}

SceneObject* World::CreateDormant(std::string name) {
  auto* object = new SceneObject(std::move(name));
  // Set before Link, which picks the root list by this flag.
  object->m_Dormant = true;
  object->Link(nullptr);
  return object;
}

SceneObject* World::CloneDormant(const SceneObject& original) {
  SceneObject* copy = CreateDormant(original.Name());
  try {
    Copies copies;
    CopyTree(original, *copy, copies);
    copies.Seal();
    for (Component* component : copy->ComponentsInChildren(Search::IncludeInactive)) {
      TypeOf(*component).RemapFields(SelfOf(*component), copies);
    }
  } catch (...) {
    // A half-made copy goes to the graveyard instead of lingering among the dormant roots.
    copy->DestroyNow();
    throw;
  }
  return copy;
}

void World::SetDormant(SceneObject& object, bool dormant) {
  // The difference of the two flags is +1 when a dormant object goes live, -1 the other way and 0
  // without a change.
  Instance().m_LivingCount += object.m_Dormant - dormant;
  object.m_Dormant = dormant;
  for (SceneObject* child : object.m_Children) SetDormant(*child, dormant);
}

void World::Place(SceneObject& object, SceneObject* parent, const std::string& scene) {
  if (parent && parent->m_Destroyed) {
    object.DestroyNow();
    ThrowAbsent("the parent");
  }
  // Unlink must find the object in the list of its old state, so the flag changes only between
  // Unlink and Link.
  object.Unlink();
  SetDormant(object, parent && parent->m_Dormant);
  object.m_Scene = scene;
  object.Link(parent);
}

// Marks every placed tree before any component settles, so the first hooks already find all of
// them active.
void World::Wake(const std::vector<SceneObject*>& placed) {
  std::vector<Component*> components;
  for (SceneObject* object : placed) object->MarkActive(components);
  for (Component* component : components) component->Settle();
  for (SceneObject* object : placed) {
    if (object->m_Parent) object->m_Parent->Notify(&Component::OnChildrenChanged);
  }
}

void World::DestroyScene(const std::string& scene) {
  // Walks a copy, since DestroyNow takes roots out of m_Roots. A hook may also have given a later
  // root a parent, hence the test for one.
  for (SceneObject* root : std::vector(m_Roots)) {
    if (!root->m_Parent && root->m_Scene == scene) root->DestroyNow();
  }
}

void World::Enlist(Component& component) {
  if (component.m_Stage == Component::Stage::Created) m_Unstarted.emplace_back(&component);
  for (TickList* list : {&m_FixedUpdates, &m_Updates, &m_LateUpdates}) {
    // Skips a list if the component is idle for it or already on it, so enlisting again adds no
    // second entry.
    if ((component.m_IdleTicks | component.m_ListedTicks) & list->Bit) continue;
    component.m_ListedTicks |= list->Bit;
    list->Components.emplace_back(&component);
  }
}

void World::StartComponents() {
  for (std::size_t i = 0; i < m_Unstarted.size(); ++i) {
    Component* component = m_Unstarted[i];
    if (!component || !component->m_Running || component->m_Stage != Component::Stage::Created) continue;
    // The stage moves on before the hook runs, so a component listed twice starts once and an
    // OnStart that throws is not repeated. Components enlisted by a hook are started in this same
    // loop.
    component->m_Stage = Component::Stage::Started;
    RunHook(*component, [&] { component->OnStart(); });
  }
  m_Unstarted.clear();
}

void World::Run(TickList& list) {
  // Those that are gone, disabled or idle drop out as the walk passes them.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.Components.size(); ++i) {
    Component* component = list.Components[i];
    if (!component) continue;
    if (!component->m_Running || component->m_IdleTicks & list.Bit) {
      // Clearing the bit lets Enlist add the component again later.
      component->m_ListedTicks &= ~list.Bit;
      continue;
    }
    // Survivors close the gaps in place: {a, gone, c} becomes {a, c} with kept at 2. Since kept
    // never passes i, no unread entry is overwritten.
    list.Components[kept++] = list.Components[i];
    if (component->m_Stage == Component::Stage::Started) RunHook(*component, [&] { (component->*list.Hook)(); });
  }
  list.Components.resize(kept);
}

void World::FixedUpdate() { Run(m_FixedUpdates); }
void World::Update() { Run(m_Updates); }
void World::LateUpdate() { Run(m_LateUpdates); }

std::vector<Component*> World::CreatedComponents() const {
  std::vector<Component*> components;
  for (const SceneObject* root : m_Roots) {
    if (root->m_Active) root->CollectComponents(Search::ActiveOnly, components);
  }
  return components;
}

void World::AnnouncePause(bool paused) {
  for (Component* component : CreatedComponents()) {
    // The list was gathered beforehand, so an earlier hook may have destroyed this component.
    if (component->Id().IsAlive()) RunHook(*component, [&] { component->OnApplicationPause(paused); });
  }
}

void World::AnnounceQuit() {
  for (Component* component : CreatedComponents()) {
    if (component->Id().IsAlive()) RunHook(*component, [&] { component->OnApplicationQuit(); });
  }
}

// Repeats until all three lists are empty, as hooks may queue more. Each queue is swapped out
// before its walk, so new requests go into a fresh list and leave the loop undisturbed.
void World::Sweep() {
  while (!m_DoomedComponents.empty() || !m_DoomedObjects.empty() || !m_Graveyard.empty()) {
    for (const Handle<Component>& component : std::exchange(m_DoomedComponents, {})) {
      if (component) component->DestroyNow();
    }
    for (const Handle<SceneObject>& object : std::exchange(m_DoomedObjects, {})) {
      if (object) object->DestroyNow();
    }
    // A destructor may destroy more, so the graveyard is emptied before anything in it is freed.
    std::exchange(m_Graveyard, {});
  }
}

}  // namespace engine
