/// The main screen with its tabs.
#pragma once

#include "game/ui/framework/screen.h"
#include "game/ui/framework/view_manager.h"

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
  BottomButtonType CurButtonType = BottomButtonType::Battlefield;

  using ControlOf::ControlOf;
};

}  // namespace game
