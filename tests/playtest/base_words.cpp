/// What scripts can read of the base as it stands in the battle, and of the handbook's model.
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/base/player_base_wall.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/config/records.h"
#include "game/player/player.h"
#include "game/player/services/turret_manager.h"
#include "game/ui/screens/progression/handbook/handbook_behavior.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using namespace game;

PlayerBaseBehaviour& Base() {
  const auto battle = BattleSceneBehaviour::Instance();
  if (!battle || !battle->InBattle) throw Failure("expected a base, found no battle");
  return *battle->PlayerBaseBehaviour;
}

std::string TemplateOf(const Component* part) { return part ? part->Owner()->Name() : "none"; }

std::string BaseLife() {
  const ZVInt life = Base().Fightable->LifeWithLevel;
  return Format("{0}e{1}", life.Value, life.Digits);
}

std::string ModelTurn() {
  return ToText(std::lround(DeltaAngle(0, HandbookBehavior::Instance()->MonsterParent->EulerAngles().y)));
}

/// For free. The base grows to hold them when the battle next comes into view.
void UnlockTurrets(const Arguments&) {
  Base();
  for (const auto& turret : GeneralManager::GetManager<TurretManager>()->AllTurretList) {
    Player::Instance()->CurretPlayerBase->UnlockTurret(turret, true);
  }
}

const Word kUnlockTurrets("unlock-turrets", "", &UnlockTurrets);

const Name kNames[] = {
    {"main-turret", [] { return TemplateOf(Base().MainTurretBehaviour); }},
    {"wall", [] { return TemplateOf(Base().CurrentWall()); }},
    {"base-life", &BaseLife},
    {"model-turn", &ModelTurn},
};

}  // namespace
}  // namespace playtest
