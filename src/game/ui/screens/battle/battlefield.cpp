#include "game/ui/screens/battle/battlefield.h"

#include "game/battle/scene/battle_scene_behaviour.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<BattlefieldView, BattlefieldControl> kTypes;

}  // namespace

void BattlefieldControl::RefreshControl() {
  UIBaseControl::RefreshControl();
  if (!BattleSceneBehaviour::Instance()->InBattle) BattleSceneBehaviour::Instance()->PlayeBornAnimation();
}

}  // namespace game
