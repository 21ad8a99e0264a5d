/// What each map tells the battle about itself.
#pragma once

#include <vector>

#include "engine/render/light.h"
#include "game/core/prelude.h"

namespace game {

class MapParams : public Component {
 public:
  /// None before the first map.
  static inline Handle<MapParams> Current;

  /// Where a boss flies to drop its monsters.
  Handle<SceneObject> BossReleaseMonster;
  std::vector<Handle<Light>> Lights;

  static void Describe(Type<MapParams>& type);

  /// The fast battle mode has no shadows.
  void RefreshLights();

 private:
  void OnCreated() override;

  std::vector<ShadowMode> m_OriginLightShadows;
};

}  // namespace game
