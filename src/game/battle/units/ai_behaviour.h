/// A unit that is driven by AI states.
#pragma once

#include "game/battle/units/fight_behaviour.h"

namespace game {

// TODO: stand-in
class AIBehaviour : public FightBehaviour {};

}  // namespace game
