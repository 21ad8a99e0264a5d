/// A running battle without screens: the shipped scene, map, tables and player, on real physics and navigation.
#pragma once

#include <functional>

#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/ai_behaviour.h"

namespace support {

/// The scene with its tables and assets, before the game has started.
game::BattleSceneBehaviour& LoadBattleScene();

/// Everything up to the base's first growth: the player exists and may be changed, and no battle has begun. Acts once.
game::BattleSceneBehaviour& PrepareBattle();

/// Returns in the first frame of that level, with the turrets placed. Nothing follows the battle's end until the test
/// does what the battle screen would, and calls `ShowAward`.
game::BattleSceneBehaviour& StartBattle(int level = 1);

/// A first level whose waves never come, and that is therefore never won.
game::BattleSceneBehaviour& StartEmptyBattle();

/// A copy of the Monster row, on the ground at once.
engine::Handle<game::AIBehaviour> SpawnMonster(int sid, engine::Vector3 position,
                                               game::BattleCamp camp = game::BattleCamp::Attacker);

/// Before the battle starts: opens that many slots, and fills those beside the main turret in the order of the table.
void FortifyBase(int slots, int turretLevel = 1);

/// Takes every turret off the base, the main one included, so that nothing shoots.
void RemoveTurrets();

/// Runs frames until the condition holds; false when the time ran out first.
bool RunUntil(const std::function<bool()>& condition, float seconds = 60);

}  // namespace support
