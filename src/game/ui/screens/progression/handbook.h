/// The monster handbook.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class HandbookControl;

// TODO: stand-in
class HandbookView : public ViewOf<HandbookView, HandbookControl> {};

class HandbookControl : public ControlOf<HandbookView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
