/*
 * Carries out the two postponed changes: a unit is found again by its id on its own side and dies,
 * and scenery is shattered and then listed among the exploded pieces.
 */
#include "game/battle/scene/re_action.h"

#include "engine/animation/debris.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/fight_behaviour.h"
#include "game/core/setting.h"

namespace game {

void MonsterDieReAction::ReplayAction() {
  for (FightBehaviour* unit : m_isAttacker ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders) {
    // Leaves at the first match, so the walk does not go on over a list that the death may change.
    if (unit && unit->Uid == Uid) return unit->Die();
  }
}

void ExplodeGameObjectReAction::ReplayAction() {
  if (!m_Object) return;  // It went with its map.
  Debris::Shatter(*m_Object, Setting::Instance()->TerrainBreakFragmentCount);
  BattleSceneBehaviour::Explodables.push_back(m_Object);
}

}  // namespace game
