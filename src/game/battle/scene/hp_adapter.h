/// A unit's life bar.
#pragma once

#include "game/core/prelude.h"

namespace game {

// TODO: stand-in
class HPAdapter : public Component {};

}  // namespace game
