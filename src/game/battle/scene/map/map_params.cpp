/*
 * Makes the newest map's parameters the current ones, and remembers each light's shadow mode so
 * that shadows can be switched off and restored.
 */
#include "game/battle/scene/map/map_params.h"

#include "game/core/common_define.h"

namespace game {
namespace {

const Registered<MapParams> kTypes;

}  // namespace

void MapParams::Describe(Type<MapParams>& type) {
  type.Field("BossReleaseMonster", &MapParams::BossReleaseMonster);
  type.Field("Lights", &MapParams::Lights);
}

void MapParams::OnCreated() {
  Current = this;
  if (!BossReleaseMonster) BossReleaseMonster = Owner();
  // An empty slot still gets an entry, which keeps both lists in step by index for RefreshLights.
  for (const Light* light : Lights) m_OriginLightShadows.push_back(light ? light->Shadows : ShadowMode::None);
}

void MapParams::RefreshLights() {
  for (std::size_t i = 0; i < m_OriginLightShadows.size(); ++i) {
    if (Lights[i]) Lights[i]->Shadows = CommonDefine::BattleFastMode ? ShadowMode::None : m_OriginLightShadows[i];
  }
}

}  // namespace game
