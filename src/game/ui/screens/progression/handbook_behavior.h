/// The handbook's model viewer.
#pragma once

#include "game/core/mono_singleton.h"

namespace game {

// TODO: stand-in
class HandbookBehavior : public MonoSingleton<HandbookBehavior> {
 public:
  bool IsShowModel = false;
};

}  // namespace game
