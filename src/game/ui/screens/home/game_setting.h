/// The settings.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class GameSettingControl;

// TODO: stand-in
class GameSettingView : public ViewOf<GameSettingView, GameSettingControl> {};

class GameSettingControl : public ControlOf<GameSettingView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
