/// Keeps its object's box collider on for a few seconds of battle after each enabling.
#include "game/battle/scene/weapons/game_object_down.h"

#include "engine/physics/collider.h"
#include "game/battle/scene/battle_scene_behaviour.h"

namespace game {
namespace {
const Registered<GameObjectDown> kTypes;
}

void GameObjectDown::Describe(Type<GameObjectDown>& type) { type.Field("Time", &GameObjectDown::Time); }

void GameObjectDown::OnEnabled() {
  m_BoxCollider = GetComponent<BoxCollider>();
  if (m_BoxCollider) m_BoxCollider->SetEnabled(true);
  m_CurTime = Time;
}

void GameObjectDown::OnUpdate() {
  if (!m_BoxCollider) return;
  m_CurTime -= BattleSceneBehaviour::FixedDeltaTime();
  if (m_CurTime <= 0) m_BoxCollider->SetEnabled(false);
}

}  // namespace game
