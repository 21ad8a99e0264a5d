/// The battle tab.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class BattlefieldControl;

// TODO: stand-in
class BattlefieldView : public ViewOf<BattlefieldView, BattlefieldControl> {};

class BattlefieldControl : public ControlOf<BattlefieldView> {
 public:
  using ControlOf::ControlOf;
  void RefreshControl() override;
};

}  // namespace game
