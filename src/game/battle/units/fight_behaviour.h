/// The base of every unit.
#pragma once

#include "game/core/prelude.h"

namespace game {

// TODO: stand-in
class FightBehaviour : public Component {};

}  // namespace game
