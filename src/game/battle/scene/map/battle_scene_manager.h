/// Swaps the map under the battle, and gives each map its fog, sky and post effects.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/mono_singleton.h"

namespace engine {
class Material;
class PostVolume;
}  // namespace engine

namespace game {

enum class BattleSceneType { Ice = 1, Desert, Oasis, Magma, Glacier };

class BattleSceneManager : public MonoSingleton<BattleSceneManager> {
 public:
  /// One of each for every BattleSceneType, in order.
  std::vector<std::shared_ptr<Material>> Skyboxes;
  std::vector<Handle<SceneObject>> Volumes;

  static void Describe(Type<BattleSceneManager>& type);

  /// A request is dropped while another map is loading.
  void ChangeBattleScene(const std::string& name, const std::string& bgm, int sceneType);
  void OnBattleSceneLoaded(const std::string& scene);
  void ChangeSkyBoxAndFog(const std::string& name, int sceneType);

  void RefreshQuality();
  /// Drops the map's colour grading, which would tint the award box.
  void SetPostEffectBeforeBox();
  void SetPostEffectAfterBox() { RefreshQuality(); }

 private:
  struct Request {
    std::string SceneName;
    std::string Bgm;
    int SceneType;
  };

  std::optional<Request> m_Pending;
  bool m_HaveScene = false;
  std::string m_CurScene;
  Handle<PostVolume> m_CurVolume;
};

}  // namespace game
