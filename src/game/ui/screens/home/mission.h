/// Daily tasks and achievements.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class MissionControl;

// TODO: stand-in
class MissionView : public ViewOf<MissionView, MissionControl> {};

class MissionControl : public ControlOf<MissionView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
