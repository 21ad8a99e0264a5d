/// The game-master tools.
#pragma once

#include "game/core/mono_singleton.h"

namespace game {

// TODO: stand-in
class ZVGMTools : public MonoSingleton<ZVGMTools> {
 public:
  bool IsActive = false;
};

}  // namespace game
