/// A scene object's life, hierarchy and components.
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <deque>

#include "engine/scene/world.h"

namespace engine {
namespace {

Routine DestroyLater(SceneObject* object, float seconds) {
  co_await Seconds(seconds);
  object->Destroy();
}

}  // namespace

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}
SceneObject::~SceneObject() = default;

// The object is born dormant, linked, and only then woken, so no hook runs before it has its place
// in the tree. Under a dormant parent it stays dormant and Wake activates nothing.
Handle<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject* object = World::CreateDormant(std::move(name));
  World::Place(*object, parent, World::Instance().ActiveScene);
  World::Wake({object});
  return object;
}

// Searches breadth first from the roots, so a match nearer the top wins. An inactive object is
// dropped together with everything below it.
Handle<SceneObject> SceneObject::Find(std::string_view name) {
  std::deque<SceneObject*> open(Roots().begin(), Roots().end());
  for (; !open.empty(); open.pop_front()) {
    SceneObject* object = open.front();
    if (!object->m_Active) continue;
    if (object->m_Name == name) return object;
    open.insert(open.end(), object->m_Children.begin(), object->m_Children.end());
  }
  return nullptr;
}

const std::vector<SceneObject*>& SceneObject::Roots() { return World::Instance().m_Roots; }
int SceneObject::LivingCount() { return World::Instance().m_LivingCount; }

// Only queues a handle; World::Sweep does the work. Asking twice is harmless, because DestroyNow
// returns at once for an object already marked destroyed.
void SceneObject::Destroy() { World::Instance().m_DoomedObjects.emplace_back(this); }
void SceneObject::DestroyAfter(float seconds) { StartTask(this, DestroyLater(this, seconds)); }

void SceneObject::DestroyNow() {
  if (m_Destroyed) return;
  // From here on the tree takes no new child, component or activation, whatever its last hooks try.
  std::vector<SceneObject*> tree = {this};
  // Walks by index because the list grows during the loop: each object appends its children until
  // the whole tree is marked.
  for (std::size_t i = 0; i < tree.size(); ++i) {
    tree[i]->m_Destroyed = true;
    tree[i]->m_Active = false;
    tree.insert(tree.end(), tree[i]->m_Children.begin(), tree[i]->m_Children.end());
  }
  for (Component* component : ComponentsInChildren(Search::IncludeInactive)) component->End();
  if (!Id().IsAlive()) return;  // One of those hooks destroyed an ancestor.

  // Unlink clears m_Parent, so the parent is remembered here for the notice at the end.
  SceneObject* const parent = m_Parent;
  Unlink();
  Bury();
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

// Hands the tree to the graveyard, children first. The memory stays until the next Sweep, which
// keeps raw pointers usable for the rest of the frame. The components go when their object is
// freed.
void SceneObject::Bury() {
  World& world = World::Instance();
  for (SceneObject* child : m_Children) child->Bury();
  for (const auto& component : m_Components) component->Retire();
  Retire();
  // The count covers only objects that are not dormant: a live one subtracts 1, a dormant one 0.
  world.m_LivingCount -= !m_Dormant;
  world.m_Graveyard.emplace_back(this);
}

std::string SceneObject::Path() const { return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name; }

void SceneObject::SetLayerRecursively(int layer) {
  m_Layer = layer;
  for (SceneObject* child : m_Children) child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(m_ActiveSelf, active) == active) return;
  RefreshActive();
  if (m_Parent) m_Parent->Notify(&Component::OnChildrenChanged);
}

// Works in two passes: the flags of the whole tree are set before the first component settles, so
// no component acts on a half-updated tree.
void SceneObject::RefreshActive() {
  std::vector<Component*> affected;
  MarkActive(affected);
  for (Component* component : affected) component->Settle();
}

void SceneObject::MarkActive(std::vector<Component*>& affected) {
  const bool active = m_ActiveSelf && !m_Dormant && !m_Destroyed && (!m_Parent || m_Parent->m_Active);
  // Where the state stays the same the walk stops, as the children depend on it and are already
  // right. Switching on a parent therefore adds nothing from a child whose own m_ActiveSelf is
  // false.
  if (std::exchange(m_Active, active) == active) return;
  for (const auto& component : m_Components) affected.push_back(component.get());
  for (SceneObject* child : m_Children) child->MarkActive(affected);
}

void SceneObject::Notify(void (Component::*hook)()) {
  if (m_Dormant || m_Destroyed) return;
  // The index and the size are read afresh each round because a hook may add components and move
  // the vector's storage. One added this way is notified too.
  for (std::size_t i = 0; i < m_Components.size(); ++i) {
    Component& component = *m_Components[i];
    World::RunHook(component, [&] { (component.*hook)(); });
  }
}

// Only the root is marked, since World::DestroyScene compares the scene of roots alone.
void SceneObject::KeepAcrossScenes() { Root()->m_Scene = World::kNoScene; }

SceneObject* SceneObject::Root() { return m_Parent ? m_Parent->Root() : this; }

// For an object without a parent, m_Dormant decides which root list holds it. The flag must
// therefore not change while a root is linked, or Unlink would search the wrong list.
std::vector<SceneObject*>& SceneObject::Siblings() const {
  World& world = World::Instance();
  return m_Parent ? m_Parent->m_Children : m_Dormant ? world.m_DormantRoots : world.m_Roots;
}

void SceneObject::Link(SceneObject* parent) {
  // The parent must be set first, because Siblings reads it to choose the list.
  m_Parent = parent;
  Siblings().push_back(this);
  MarkPoseStale();
}

void SceneObject::Unlink() {
  std::vector<SceneObject*>& siblings = Siblings();
  // Searches from the back, and the object must be in the list. A reverse iterator's base lies one
  // past its element, hence the extra step: for b in {a, b, c}, the step leads to a, whose base is
  // b again.
  siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
  m_Parent = nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == m_Parent || m_Destroyed) return;
  if (parent && parent->m_Destroyed) ThrowAbsent("the parent");
  // IsUnder counts the object itself, so this also refuses making it its own parent.
  if (parent && parent->IsUnder(this)) throw std::logic_error(m_Name + " cannot be its own ancestor");

  // A copy, taken before the move, because relinking makes the cached world pose stale.
  const Pose pose = WorldPose();
  SceneObject* const former = m_Parent;
  // Must run before Unlink, while the old root can still be reached. Only a root's scene is
  // consulted, so a child that becomes a root takes over the scene it has been living in.
  m_Scene = Root()->m_Scene;
  Unlink();
  Link(parent);
  if (keep == Keep::WorldPose) SetWorldPose(pose);

  Notify(&Component::OnParentChanged);
  // The new parent may be active where the old one was not, or the reverse.
  RefreshActive();
  if (former) former->Notify(&Component::OnChildrenChanged);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

SceneObject* SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(Format("{0} has no child {1}", Path(), index));
  return m_Children[index];
}

// Takes one name off the path per level: "arm/hand/tip" looks for a child "arm" and passes it
// "hand/tip". If several children share the name, each is tried until one leads to the end of the
// path.
Handle<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const std::string_view name = path.substr(0, path.find('/'));
  for (SceneObject* child : m_Children) {
    if (child->m_Name != name) continue;
    if (name.size() == path.size()) return child;
    if (const auto found = child->FindChild(path.substr(name.size() + 1))) return found;
  }
  return nullptr;
}

Handle<SceneObject> SceneObject::FindDescendant(std::string_view path) const {
  for (std::deque<const SceneObject*> open = {this}; !open.empty(); open.pop_front()) {
    if (const auto found = open.front()->FindChild(path)) return found;
    const std::vector<SceneObject*>& children = open.front()->m_Children;
    open.insert(open.end(), children.begin(), children.end());
  }
  return nullptr;
}

bool SceneObject::IsUnder(const SceneObject* ancestor) const {
  return this == ancestor || (m_Parent && m_Parent->IsUnder(ancestor));
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (m_Destroyed) return;
  std::vector<SceneObject*>& siblings = Siblings();
  // The object is taken out before the index is clamped, so the index means its final place.
  // Moving a to 2 in {a, b, c} leaves {b, c} and inserts at the end: {b, c, a}.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
  if (m_Parent) m_Parent->Notify(&Component::OnChildrenChanged);
}

Handle<Component> SceneObject::AddComponent(const TypeInfo& type) {
  std::unique_ptr<Object> object = type.Create();
  const Handle<Component> component = dynamic_cast<Component*>(object.get());
  if (!component) throw std::invalid_argument(type.Name() + " is no component that can be made");
  // Ownership is released only after the check, so an object of the wrong class is still freed
  // when the throw above unwinds.
  Attach(std::unique_ptr<Component>(static_cast<Component*>(object.release())));
  return component;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  if (m_Destroyed) ThrowAbsent("the component's object");
  // The owner must be set before Settle, as running a hook relies on it: World::RunHook asks for
  // the owner's path when a hook throws.
  component->m_Owner = this;
  m_Components.emplace_back(std::move(component))->Settle();
}

Component* SceneObject::FindAnywhere(Test test) {
  for (const SceneObject* root : Roots()) {
    if (Component* found = root->m_Active ? root->FindBelow(test, Search::ActiveOnly) : nullptr) return found;
  }
  return nullptr;
}

Component* SceneObject::FindOwn(Test test) const {
  for (const auto& component : m_Components) {
    if (test(component.get())) return component.get();
  }
  return nullptr;
}

// Depth first, own components before those of the children. The object's own state is not tested,
// so an inactive object still finds its own components; FindAnywhere checks its roots itself.
Component* SceneObject::FindBelow(Test test, Search search) const {
  if (Component* own = FindOwn(test)) return own;
  for (const SceneObject* child : m_Children) {
    // Below an active object, testing m_ActiveSelf at each step comes to the same as testing
    // m_Active.
    if (search == Search::ActiveOnly && !child->m_ActiveSelf) continue;
    if (Component* found = child->FindBelow(test, search)) return found;
  }
  return nullptr;
}

Component* SceneObject::FindAbove(Test test) const {
  Component* own = FindOwn(test);
  return own || !m_Parent ? own : m_Parent->FindAbove(test);
}

std::vector<Component*> SceneObject::Components() const {
  std::vector<Component*> components;
  components.reserve(m_Components.size());
  for (const auto& component : m_Components) components.push_back(component.get());
  return components;
}

std::vector<Component*> SceneObject::ComponentsInChildren(Search search) const {
  std::vector<Component*> components;
  CollectComponents(search, components);
  return components;
}

void SceneObject::CollectComponents(Search search, std::vector<Component*>& components) const {
  for (const auto& component : m_Components) components.push_back(component.get());
  for (const SceneObject* child : m_Children) {
    if (search == Search::IncludeInactive || child->m_ActiveSelf) child->CollectComponents(search, components);
  }
}

bool SceneObject::Send(std::string_view method, const Data& argument) {
  bool received = false;
  // Walks a copy of the list, so the called methods may add or remove components. Those added
  // meanwhile are not called.
  for (Component* component : Components()) {
    const TypeInfo* type = TypeInfo::Find(typeid(*component));
    const Member* member = type ? type->FindMember(method) : nullptr;
    // The last test skips a component that an earlier call in this loop destroyed.
    if (!member || member->Role != Member::Kind::Method || !component->Id().IsAlive()) continue;
    World::RunHook(*component, [&] { member->Call(SelfOf(*component), argument); });
    // Counts as received even if the method threw, because RunHook logs the exception and swallows
    // it.
    received = true;
  }
  return received;
}

}  // namespace engine
