/// Choosing the main turret.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class MainTurretChangeControl;

// TODO: stand-in
class MainTurretChangeView : public ViewOf<MainTurretChangeView, MainTurretChangeControl> {};

class MainTurretChangeControl : public ControlOf<MainTurretChangeView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
