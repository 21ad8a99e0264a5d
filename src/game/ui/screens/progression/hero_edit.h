/// The hero tab.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class HeroEditControl;

// TODO: stand-in
class HeroEditView : public ViewOf<HeroEditView, HeroEditControl> {};

class HeroEditControl : public ControlOf<HeroEditView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
