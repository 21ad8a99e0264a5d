/// A turret on the base.
#pragma once

#include "game/battle/units/fight_behaviour.h"

namespace game {

// TODO: stand-in
class TurretBehaviour : public FightBehaviour {};

}  // namespace game
