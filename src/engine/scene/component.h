/// Behaviour attached to a scene object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A subclass is Registered so that templates can name it and clones can copy it; a clone gets the described fields
/// and nothing else. In a template, `enabled: false` stands among the fields. An exception that leaves a hook is
/// logged.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;

  SceneObject* Owner() const { return m_Owner; }
  template <class T>
  Handle<T> GetComponent() const {
    return m_Owner->GetComponent<T>();
  }

  bool IsEnabled() const { return m_Enabled; }
  /// Runs OnEnabled or OnDisabled at once, if that changes anything.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return m_Running; }

  /// Removes the component at the end of the frame, or at once.
  void Destroy();
  void DestroyNow();

  /// The routine ends for good when the object is deactivated; on an inactive object it is refused with a warning.
  RoutineHandle Start(Routine routine);
  /// Stops what Start() started.
  void StopAllRoutines() { m_Routines.reset(); }

 protected:
  /// Once, when the object is first active, even if the component is disabled. The whole template is linked by then.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, while enabled: before the first update, and before the frame is drawn.
  virtual void OnStart() {}
  virtual void OnDisabled() {}
  /// Only after OnCreated. Handles to the object and its components still hold.
  virtual void OnDestroyed() {}
  /// These two reach inactive objects as well, but not those of a template being built or cloned.
  virtual void OnParentChanged() {}
  /// A child was added, removed, moved among its siblings, activated or deactivated.
  virtual void OnChildrenChanged() {}
  /// These two reach every created component of an active object.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class World;

  enum class Stage : std::uint8_t { Dormant, Creating, Created, Started, Destroyed };
  enum Tick : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  // In the order of enabling. A class that overrides none of these costs nothing per frame.
  virtual void OnFixedUpdate() { m_IdleTicks |= kFixedUpdate; }
  virtual void OnUpdate() { m_IdleTicks |= kUpdate; }
  virtual void OnLateUpdate() { m_IdleTicks |= kLateUpdate; }

  /// Runs whichever hooks are due for the object's and the component's present state.
  void Settle();
  void End();

  SceneObject* m_Owner = nullptr;
  std::unique_ptr<Object> m_Routines;  ///< Owns the started routines: they end when it goes.
  Stage m_Stage = Stage::Dormant;
  bool m_Enabled = true;
  bool m_Running = false;
  std::uint8_t m_IdleTicks = 0;
  std::uint8_t m_ListedTicks = 0;
};

}  // namespace engine
