/// The loading screen, which carries start-up on.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class GameLoadingControl;

// TODO: stand-in
class GameLoadingView : public ViewOf<GameLoadingView, GameLoadingControl> {};

class GameLoadingControl : public ControlOf<GameLoadingView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
