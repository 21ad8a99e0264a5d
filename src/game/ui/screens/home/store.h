/// The shop tab.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class StoreControl;

// TODO: stand-in
class StoreView : public ViewOf<StoreView, StoreControl> {};

class StoreControl : public ControlOf<StoreView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
