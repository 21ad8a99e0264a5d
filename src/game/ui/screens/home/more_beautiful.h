/// The side panel.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class MoreBeautifulControl;

// TODO: stand-in
class MoreBeautifulrView : public ViewOf<MoreBeautifulrView, MoreBeautifulControl> {
 public:
  static inline bool IsShow = false;

  static void GetRefreshMoreWonderfulCallBack(const std::string& /*data*/) {}
};

class MoreBeautifulControl : public ControlOf<MoreBeautifulrView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
