/// A boss.
#pragma once

#include "game/battle/units/armer_behaviour.h"

namespace game {

// TODO: stand-in
class BossBehaviour : public ArmerBehaviour {};

}  // namespace game
