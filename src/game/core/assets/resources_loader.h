/// Turns names into scene objects: loads assets, preloads the battle's templates, and pools their instances.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "game/core/prelude.h"

namespace engine {
class RigidBody;
}

namespace game {

class AudioAdapter;
class HPAdapter;

/// Main thread only. Whatever cannot be loaded or rented is logged and given as null; an empty name is null in silence.
class ResourcesLoader {
 public:
  template <class T>
  class AssetLoad;
  class InstanceLoad;

  /// The progress of `ResourcesPreLoad`, from 0 to 1, and whether it has ended.
  static inline float LoadPercent = 0;
  static inline bool LoadOver = false;

  // Loading. In a routine, `co_await Load<Sprite>(name)`; elsewhere, pass `{this, [this](auto sprite) { ... }}`.
  // The answer comes in the next frame.

  template <class T>
  static AssetLoad<T> Load(std::string path) {
    return AssetLoad<T>(std::move(path));
  }
  template <class T>
  static void Load(std::string path, Callback<void(std::shared_ptr<T>)> done) {
    StartTask(Deliver(Load<T>(std::move(path)), std::move(done)));
  }
  /// The instance keeps the template's WORLD pose under its parent.
  static InstanceLoad LoadInstance(std::string path, SceneObject* parent);
  static InstanceLoad LoadInstance(std::string path, Vector3 position, Quaternion rotation);
  static void LoadInstance(std::string path, SceneObject* parent, Callback<void(Handle<SceneObject>)> done);

  /// Loads all that the battle rents, and ends with `E_ResLoadOver` whatever failed.
  static Routine ResourcesPreLoad();
  static Routine PreloadLabelAllConcurrent(std::string label, float basePercent, float percentSpan);
  /// The templates that the tables name. Also readies their rows for battle, and notes what `ClearPool` must spare.
  static std::vector<std::string> GetPreLoadResFormSample();

  // Pools. A returned object stays active, parked far below the map, and hears no hook when it is rented again.

  static void AddResourceToPool(SceneObject* prototype, const std::string& name);
  static void SetPoolParent(SceneObject* parent);

  static Handle<SceneObject> RentGameObject(const std::string& path, bool isSound = false);
  /// Under the parent, at its pose.
  static Handle<SceneObject> RentGameObject(const std::string& path, SceneObject* parent);
  static Handle<SceneObject> RentGameObject(const std::string& path, Vector3 position, Quaternion rotation);
  static Handle<SceneObject> RentSoundGameObject(const std::string& path, Vector3 position, Quaternion rotation);
  static Handle<SceneObject> RentUI(const std::string& path, SceneObject* parent);
  static Handle<HPAdapter> RentHPAdapter(const std::string& path);

  /// An effect returns by itself: when its own timer says so, or else after two seconds of battle.
  static Handle<SceneObject> RentEffect(const std::string& effectPath, Vector3 position,
                                        Quaternion rotation = kNoRotation, SceneObject* parent = nullptr);
  static Handle<SceneObject> RentEffect(const std::string& effectPath, SceneObject* parent);
  /// Plays a sound; null while effect sounds are off.
  static Handle<AudioAdapter> RentSound(const std::string& sound, Vector3 position = kZero,
                                        SceneObject* parent = nullptr, bool autoReturn = true);
  static void RentSoundAndEffect(const std::string& sound, const std::string& effect, Vector3 position,
                                 Quaternion rotation = kNoRotation, SceneObject* parent = nullptr);
  /// Rents a breakable model and shatters it, moving as the dying unit's body did.
  static void ExplodeObjectByName(const std::string& path, Vector3 position, const RigidBody* body, int fragments);

  /// Activates the object, and starts its particles and its trail afresh.
  static void SetParticle(SceneObject* object);
  static void ReturnGameObject(const std::string& name, SceneObject* object);
  /// Destroys the idle instances, but for those of weapons marked `IsDontClear`.
  static void ClearPool();

 private:
  template <class Awaited, class Done>
  static Routine Deliver(Awaited load, Done done) {
    done(co_await load);
  }

  static void KeepThroughClears(const std::string& name);
  static void LogMissing(const std::string& path);
};

template <class T>
class ResourcesLoader::AssetLoad : public NextFrame {
 public:
  explicit AssetLoad(std::string path) : m_Path(std::move(path)) {}

  bool await_ready() const { return m_Path.empty(); }
  std::shared_ptr<T> await_resume() const {
    if (m_Path.empty()) return nullptr;
    auto asset = Assets::Find(T::kKind, m_Path) ? Assets::Load<T>(m_Path) : nullptr;
    if (!asset) LogMissing(m_Path);
    return asset;
  }

 private:
  std::string m_Path;
};

/// Also null when the parent that was given has been destroyed meanwhile.
class ResourcesLoader::InstanceLoad : public NextFrame {
 public:
  Handle<SceneObject> await_resume() const;

 private:
  friend class ResourcesLoader;

  std::string m_Path;
  std::optional<Handle<SceneObject>> m_Parent;
  std::optional<Vector3> m_Position;
  std::optional<Quaternion> m_Rotation;
};

}  // namespace game
