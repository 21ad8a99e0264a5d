/// Drawing off screen.
#pragma once

#include "engine/render/display.h"

namespace playtest {

/// Draws the game as it stands. The first call opens the window.
engine::DrawStats DrawFrame();

}  // namespace playtest
