/// The player's base.
#pragma once

#include "game/battle/units/fight_behaviour.h"

namespace game {

// TODO: stand-in
class PlayerBaseBehaviour : public FightBehaviour {
 public:
  static inline float Radius = 6.8f;
};

}  // namespace game
