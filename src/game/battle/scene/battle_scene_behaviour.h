/// Drives the battle.
#pragma once

#include "game/core/prelude.h"

namespace game {

// TODO: stand-in
class BattleSceneBehaviour : public Component {
 public:
  static inline float FixedTime = 0;
  static float FixedDeltaTime() { return 0; }
};

}  // namespace game
