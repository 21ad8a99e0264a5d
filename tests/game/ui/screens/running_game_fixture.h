/// Reaches the screens of a booted game.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/loop.h"
#include "support/booted_game.h"

namespace game {

class RunningGameTest : public testing::Test {
 protected:
  /// Null until it has been opened.
  template <class Control>
  static std::shared_ptr<Control> Screen() {
    return UIManager::Instance()->GetUIControl<Control>();
  }
  static MainScreenControl& Main() { return *Screen<MainScreenControl>(); }

  /// Enters a screen and gives it the frames it takes to show.
  template <class Control>
  static Control& Open(ShowParameter parameter = nullptr) {
    UIManager::Instance()->Enter<Control>(std::move(parameter));
    Loop::RunFrames(3);
    return *Screen<Control>();
  }

  /// Lifts the function locks on its way.
  template <class Control>
  static Control& GoToTab() {
    Setting::Instance()->FunctionLockEnabled = false;
    ViewManager::Instance()->GoToView(&TypeOf<Control>());
    Loop::RunSeconds(0.3f);
    return support::BootedGame::Tab<Control>(Main().CurButtonType);
  }

 private:
  support::BootedGame m_Game;
};

}  // namespace game
