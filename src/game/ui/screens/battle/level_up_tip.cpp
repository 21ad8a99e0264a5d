/*
 * Registers the tip's view and control types with the framework.
 */
#include "game/ui/screens/battle/level_up_tip.h"

namespace game {
namespace {

const Registered<LevelUpTipView, LevelUpTipControl> kTypes;

}  // namespace
}  // namespace game
