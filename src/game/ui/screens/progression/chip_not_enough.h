/// Tells where advanced chips come from.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class ChipNotEnoughControl;

// TODO: stand-in
class ChipNotEnoughView : public ViewOf<ChipNotEnoughView, ChipNotEnoughControl> {};

class ChipNotEnoughControl : public ControlOf<ChipNotEnoughView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
