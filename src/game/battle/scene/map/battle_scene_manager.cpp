/*
 * Swaps the battle map and fits the surroundings to it. ChangeBattleScene records one request and
 * loads the map beside the current one; OnBattleSceneLoaded then unloads the old map, changes
 * music, sky, fog and post-processing volume, and announces the change last, when all of that is
 * in place. The quality setting decides which effects of the current volume are on.
 */
#include "game/battle/scene/map/battle_scene_manager.h"

#include "engine/assets/scenes.h"
#include "engine/render/display.h"
#include "engine/render/environment.h"
#include "game/battle/scene/map/bgm.h"
#include "game/battle/scene/map/map_params.h"
#include "game/core/common_define.h"
#include "game/core/messenger.h"
#include "game/player/services/paradrop_singleton.h"

namespace game {
namespace {

const Registered<BattleSceneManager> kTypes;

struct Fog {
  const char* HexColor;
  float Density;
};

Fog FogOf(BattleSceneType look) {
  switch (look) {
    case BattleSceneType::Desert:
      return {"90703F", 0.002f};
    case BattleSceneType::Magma:
      return {"7B5B48", 0.003f};
    case BattleSceneType::Glacier:
      return {"4591E2", 0.003f};
    default:
      return {"8CB9E2", 0.003f};
  }
}

// Grading stands for two effects of the volume, which Switch turns on and off together.
struct PostSwitches {
  bool Grading;
  bool WhiteBalance;
  bool Aberration;
  bool Bloom;
};

void Switch(PostVolume& volume, PostSwitches on) {
  volume.LiftGammaGain.Active = on.Grading;
  volume.ColorAdjustments.Active = on.Grading;
  volume.WhiteBalance.Active = on.WhiteBalance;
  volume.ChromaticAberration.Active = on.Aberration;
  volume.Bloom.Active = on.Bloom;
}

// Relies on QualityType rising in order, so that High also passes the test for Middle.
bool QualityReaches(QualityType quality) { return CommonDefine::Quality >= quality; }

}  // namespace

void BattleSceneManager::Describe(Type<BattleSceneManager>& type) {
  type.Field("Skyboxes", &BattleSceneManager::Skyboxes);
  type.Field("Volumes", &BattleSceneManager::Volumes);
}

void BattleSceneManager::ChangeBattleScene(const std::string& name, const std::string& bgm, int sceneType) {
  // One change at a time: a request made while another is pending is dropped, not queued.
  if (m_Pending) return;
  m_Pending = {name, bgm, sceneType};
  // A map that loads is reported through OnBattleSceneLoaded before this; one that does not must not block the next.
  const auto giveUpOnFailure = [this](bool loaded) {
    if (!loaded) m_Pending.reset();
  };
  Scenes::Load(name, Scenes::Mode::Additive, {this, giveUpOnFailure});
}

void BattleSceneManager::OnBattleSceneLoaded(const std::string& scene) {
  if (!m_Pending || scene != m_Pending->SceneName) return;
  // Cleared before the work below, so that a listener to the broadcast can already ask for the
  // next map.
  const Request request = *std::exchange(m_Pending, std::nullopt);
  const std::string oldScene = std::exchange(m_CurScene, scene);
  // When the same map is asked for again, the names are equal and nothing is unloaded.
  if (oldScene != scene) Scenes::Unload(oldScene);

  BGM::Instance()->ChangeBGM(request.Bgm);
  ChangeSkyBoxAndFog(scene, request.SceneType);
  // True just once, so the paradrop can start with the first map but not with later ones.
  const bool isFirstMap = !std::exchange(m_HaveScene, true);
  if (isFirstMap && ParadropSingleton::Instance()->CanDrop) ParadropSingleton::Instance()->StartCreate();
  if (MapParams::Current) MapParams::Current->RefreshLights();
  Messenger::Broadcast(EGameEvent::E_BattleMapChange);
}

void BattleSceneManager::ChangeSkyBoxAndFog(const std::string& /*name*/, int sceneType) {
  const Fog fog = FogOf(static_cast<BattleSceneType>(sceneType));
  Environment::FogColor = Color::FromHex(fog.HexColor).value();
  Environment::FogDensity = fog.Density;

  // Scene types count from 1: type 3 takes Skyboxes[2] and leaves only Volumes[2] active. A type
  // outside the list keeps the present sky and switches every volume off.
  const int look = sceneType - 1;
  if (look >= 0 && look < std::ssize(Skyboxes)) Environment::Sky = Skyboxes[look];
  for (int i = 0; i < std::ssize(Volumes); ++i) {
    Volumes[i]->SetActive(i == look);
    if (i == look) m_CurVolume = Volumes[i]->GetComponent<PostVolume>();
  }
  // Has to follow the choice of m_CurVolume, whose effects it sets.
  RefreshQuality();
}

void BattleSceneManager::RefreshQuality() {
  const bool middle = QualityReaches(QualityType::Middle);
  const bool high = QualityReaches(QualityType::High);
  Display::Quality = high ? RenderQuality::High : middle ? RenderQuality::Middle : RenderQuality::Low;
  if (m_CurVolume) Switch(*m_CurVolume, {.Grading = true, .WhiteBalance = middle, .Aberration = middle, .Bloom = high});
}

// Differs from RefreshQuality in that grading is off and aberration needs High instead of Middle.
// Display::Quality is left alone, and the next RefreshQuality brings grading back.
void BattleSceneManager::SetPostEffectBeforeBox() {
  const bool middle = QualityReaches(QualityType::Middle);
  const bool high = QualityReaches(QualityType::High);
  if (m_CurVolume) Switch(*m_CurVolume, {.Grading = false, .WhiteBalance = middle, .Aberration = high, .Bloom = high});
}

}  // namespace game
