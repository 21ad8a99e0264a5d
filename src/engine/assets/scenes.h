/// Scenes. A file under scenes/ is a template whose children become root objects, and wake in written order.
#pragma once

#include <string>

#include "engine/base/callback.h"

namespace engine {

class SceneObject;

class Scenes {
 public:
  enum class Mode {
    Single,  ///< Replaces every loaded scene, and becomes the active one.
    Additive,
  };

  /// Loads in the next frame; `done` then hears whether it worked. A failure is logged and changes nothing.
  static void Load(std::string name, Mode mode, Callback<void(bool)> done = {});
  static bool LoadNow(const std::string& name, Mode mode);
  /// Builds the scene now, for the next load of that name to take, and answers its dormant root. It replaces the scene
  /// prepared before. Throws on a mistake in its file.
  static SceneObject& Prepare(const std::string& name);
  /// Destroys the scene's objects at once.
  static void Unload(const std::string& name);
  static bool IsLoaded(const std::string& name);
  /// Builds the scene without waking it; throws on a mistake in its file.
  static void Check(const std::string& name);

  /// New root objects belong to the active scene.
  static const std::string& Active();
  static void SetActive(const std::string& name);

  /// Hears each loaded scene's name, after its objects' creation hooks.
  static CallbackList<void(const std::string&)>& Loaded();
};

}  // namespace engine
