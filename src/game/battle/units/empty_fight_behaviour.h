/// A bodiless unit that carries skills.
#pragma once

#include "game/battle/units/fight_behaviour.h"

namespace game {

// TODO: stand-in
class EmptyFightBehaviour : public FightBehaviour {};

}  // namespace game
