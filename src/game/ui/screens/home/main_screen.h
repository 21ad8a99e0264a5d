/// The main screen with its tabs.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class MainScreenControl;

// TODO: stand-in
struct BottomButtonListItem {
  static inline Vector2 UnSelectedSizeDelta{200, 180};
};

// TODO: stand-in
class MainScreenView : public ViewOf<MainScreenView, MainScreenControl> {};

class MainScreenControl : public ControlOf<MainScreenView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
