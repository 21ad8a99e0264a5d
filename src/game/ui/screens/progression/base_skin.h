/// Choosing the base's skin.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class BaseSkinControl;

// TODO: stand-in
class BaseSkinView : public ViewOf<BaseSkinView, BaseSkinControl> {};

class BaseSkinControl : public ControlOf<BaseSkinView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
