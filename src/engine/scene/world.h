/// The scene's bookkeeping, shared by the objects, the loop and the template loader. Not for the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class World {
 public:
  /// The scene of the roots that outlive every real one.
  static constexpr const char* kNoScene = "/";

  static World& Instance();

  /// A root that is never active until it is woken.
  static SceneObject* CreateDormant(std::string name);
  static SceneObject* CloneDormant(const SceneObject& original);
  /// Moves a dormant tree into the scene, keeping its local pose. Its hooks run with the next Wake.
  static void Place(SceneObject& object, SceneObject* parent, const std::string& scene);
  static void Wake(const std::vector<SceneObject*>& placed);
  void DestroyScene(const std::string& scene);

  void StartComponents();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  void AnnouncePause(bool paused);
  void AnnounceQuit();
  /// Destroys what was asked to be, and frees everything destroyed in this frame.
  void Sweep();

  /// Resumes the routines whose wait is over. Frame covers the waits in seconds too.
  static void ResumeRoutines(Wait::Kind turn);

  std::string ActiveScene;

 private:
  friend class Component;
  friend class SceneObject;

  struct TickList {
    Component::Tick Bit;
    void (Component::*Hook)();
    std::vector<Handle<Component>> Components;
  };

  /// The error boundary round a hook.
  template <class Call>
  static void RunHook(Component& component, Call call) {
    try {
      call();
    } catch (...) {
      Log::CurrentException(component.Owner()->Path() + " " + ShortTypeName(typeid(component)));
    }
  }

  static void SetDormant(SceneObject& object, bool dormant);
  void Enlist(Component& component);
  void Run(TickList& list);
  std::vector<Component*> CreatedComponents() const;

  std::vector<SceneObject*> m_Roots;
  std::vector<Handle<Component>> m_Unstarted;
  TickList m_FixedUpdates{Component::kFixedUpdate, &Component::OnFixedUpdate};
  TickList m_Updates{Component::kUpdate, &Component::OnUpdate};
  TickList m_LateUpdates{Component::kLateUpdate, &Component::OnLateUpdate};
  std::vector<Handle<SceneObject>> m_DoomedObjects;
  std::vector<Handle<Component>> m_DoomedComponents;
  std::vector<std::unique_ptr<Object>> m_Graveyard;
  std::vector<SceneObject*> m_DormantRoots;
  int m_LivingCount = 0;
};

}  // namespace engine
