/// A unit that moves and fights.
#pragma once

#include "game/battle/units/fight_behaviour.h"

namespace game {

// TODO: stand-in
class ArmerBehaviour : public FightBehaviour {};

}  // namespace game
