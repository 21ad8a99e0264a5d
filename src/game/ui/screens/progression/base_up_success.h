/// The result of a base star-up.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class BaseUpSuccessControl;

// TODO: stand-in
class BaseUpSuccessView : public ViewOf<BaseUpSuccessView, BaseUpSuccessControl> {};

class BaseUpSuccessControl : public ControlOf<BaseUpSuccessView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
