/// A node of the scene: a name, a pose, children and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/object.h"
#include "engine/math/math.h"

namespace engine {

class Component;
class TypeInfo;

/// One bit for each of the 32 layers. Their names are in content/settings/layers.yaml.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0; }
/// -1 for an unknown name.
int LayerByName(std::string_view name);
/// A layer's name or number.
int ReadLayer(const Data& data);
/// `all`, one layer, or a list of layers.
LayerMask ReadLayerMask(const Data& data);

enum class Search { ActiveOnly, IncludeInactive };
enum class Keep { WorldPose, LocalPose };

/// Pointers to objects and components are good until the end of the frame, even after destruction. Keep Handles.
class SceneObject final : public Object {
 public:
  /// An active, empty object at its parent's origin.
  static Handle<SceneObject> Create(std::string name, SceneObject* parent = nullptr);
  /// The first active object of that name.
  static Handle<SceneObject> Find(std::string_view name);
  /// The first component of that class on any active object.
  template <class T>
  static Handle<T> FindComponent() {
    return dynamic_cast<T*>(FindAnywhere(&Is<T>));
  }
  /// Objects without a parent, oldest first.
  static const std::vector<SceneObject*>& Roots();
  static int LivingCount();

  SceneObject(const SceneObject&) = delete;
  ~SceneObject() override;

  /// Destroys the object and its children at the end of the frame, after a delay in engine time, or at once.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyNow();

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  /// The names from the root down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }
  int Layer() const { return m_Layer; }
  void SetLayer(int layer) { m_Layer = layer; }
  void SetLayerRecursively(int layer);

  bool IsActiveSelf() const { return m_ActiveSelf; }
  /// Whether it and all its ancestors are active.
  bool IsActive() const { return m_Active; }
  void SetActive(bool active);
  /// Lets the object's root outlive the unloading of its scene.
  void KeepAcrossScenes();

  // Hierarchy.

  Handle<SceneObject> Parent() const { return m_Parent; }
  SceneObject* Root();
  /// Null makes it a root. Throws on a cycle or a destroyed parent.
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
  /// The live list: copy it if the walk may change it.
  const std::vector<SceneObject*>& Children() const { return m_Children; }
  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  /// Throws when out of range.
  SceneObject* Child(int index) const;
  /// A child by name, or a descendant by "a/b/c"; inactive ones too.
  Handle<SceneObject> FindChild(std::string_view path) const;
  /// The first object below this one, nearest level first, from which the path leads somewhere.
  Handle<SceneObject> FindDescendant(std::string_view path) const;
  /// True for the object itself too.
  bool IsUnder(const SceneObject* ancestor) const;
  int SiblingIndex() const;
  /// An index out of range means the nearer end.
  void SetSiblingIndex(int index);

  // Components. T may be a base class or an interface.

  /// On an active object the component is created and enabled before this returns.
  template <class T>
  Handle<T> AddComponent() {
    auto component = std::make_unique<T>();
    const Handle<T> handle = component.get();
    Attach(std::move(component));
    return handle;
  }
  Handle<Component> AddComponent(const TypeInfo& type);
  template <class T>
  Handle<T> GetComponent() const {
    return dynamic_cast<T*>(FindOwn(&Is<T>));
  }
  template <class T>
  Handle<T> GetOrAddComponent() {
    const Handle<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  /// This object, active or not, then its descendants depth first.
  template <class T>
  Handle<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    return dynamic_cast<T*>(FindBelow(&Is<T>, search));
  }
  /// This object, then its ancestors, active or not.
  template <class T>
  Handle<T> GetComponentInParent() const {
    return dynamic_cast<T*>(FindAbove(&Is<T>));
  }
  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    return Select<T>(Components());
  }
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    return Select<T>(ComponentsInChildren(search));
  }
  std::vector<Component*> Components() const;
  std::vector<Component*> ComponentsInChildren(Search search) const;
  /// Calls the described method of that name on each component that has one; false when none has.
  bool Send(std::string_view method, const Data& argument = {});

  // Pose. A scale of zero is legal everywhere.

  Vector3 LocalPosition() const { return m_LocalPosition; }
  Quaternion LocalRotation() const { return m_LocalRotation; }
  Vector3 LocalScale() const { return m_LocalScale; }
  Vector3 LocalEulerAngles() const { return engine::EulerAngles(m_LocalRotation); }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalScale(Vector3 scale);
  void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Euler(angles)); }

  Vector3 Position() const { return Vector3(WorldMatrix()[3]); }
  Quaternion Rotation() const { return WorldPose().Rotation; }
  /// The product of the scales from the root down.
  Vector3 WorldScale() const { return WorldPose().Scale; }
  Vector3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 angles) { SetRotation(Euler(angles)); }

  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;
  /// Keeps the rotation when the point is the object's own position.
  void LookAt(Vector3 point, Vector3 up = kUp);
  /// Turns about the object's own axes.
  void Rotate(Vector3 eulerAngles) { SetLocalRotation(m_LocalRotation * Euler(eulerAngles)); }
  void RotateAround(Vector3 point, Vector3 axis, float degrees);

  const Matrix4& WorldMatrix() const { return WorldPose().Matrix; }
  Vector3 TransformPoint(Vector3 local) const;
  /// An axis of scale zero gives zero.
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const;
  Vector3 InverseTransformDirection(Vector3 world) const;
  /// Changes whenever the world pose may have, so that a system can skip what stood still.
  std::uint32_t PoseVersion() const { return WorldPose().Version; }

 private:
  friend class Component;
  friend class World;
  using Test = bool (*)(Component*);

  struct Pose {
    Matrix4 Matrix;
    Quaternion Rotation;
    Vector3 Scale;
    std::uint32_t Version = 0;
  };

  template <class T>
  static bool Is(Component* component) {
    return dynamic_cast<T*>(component) != nullptr;
  }
  template <class T>
  static std::vector<Handle<T>> Select(const std::vector<Component*>& components) {
    std::vector<Handle<T>> selected;
    for (Component* component : components) {
      if (T* match = dynamic_cast<T*>(component)) selected.emplace_back(match);
    }
    return selected;
  }

  explicit SceneObject(std::string name);
  static Component* FindAnywhere(Test test);
  Component* FindOwn(Test test) const;
  Component* FindBelow(Test test, Search search) const;
  Component* FindAbove(Test test) const;
  void CollectComponents(Search search, std::vector<Component*>& components) const;
  void Attach(std::unique_ptr<Component> component);
  std::vector<SceneObject*>& Siblings() const;
  void Link(SceneObject* parent);
  void Unlink();
  void RefreshActive();
  void MarkActive(std::vector<Component*>& affected);
  void Notify(void (Component::*hook)());
  void Bury();

  const Pose& WorldPose() const {
    if (m_PoseIsStale) RefreshPose();
    return m_Pose;
  }
  void RefreshPose() const;
  void MarkPoseStale();
  void SetWorldPose(const Pose& pose);

  std::string m_Name;
  std::string m_Tag;
  std::string m_Scene;  ///< Of a root: the scene that it goes with.
  SceneObject* m_Parent = nullptr;
  std::vector<SceneObject*> m_Children;
  std::vector<std::unique_ptr<Component>> m_Components;
  Vector3 m_LocalPosition;
  Quaternion m_LocalRotation;
  Vector3 m_LocalScale = kOne;
  mutable Pose m_Pose;
  int m_Layer = 0;
  mutable bool m_PoseIsStale = true;
  bool m_ActiveSelf = true;
  bool m_Active = false;
  bool m_Dormant =
      false;  ///< Part of a prototype, or of a copy that is not yet linked: never active, and told nothing.
  bool m_Destroyed = false;
};

}  // namespace engine
