/// The pop-up that offers a supply crate for an advert.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class ParadropControl;

// TODO: stand-in
class ParadropView : public ViewOf<ParadropView, ParadropControl> {};

class ParadropControl : public ControlOf<ParadropView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
