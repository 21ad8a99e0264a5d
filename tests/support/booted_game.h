/// The whole game with its local server, in English and without the tutorial, at a new player's first battle.
#pragma once

#include <stdexcept>

#include "game/core/setting.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/main_screen.h"
#include "hosted_game.h"
#include "support/battle.h"
#include "support/temporary_folder.h"

namespace support {

class BootedGame {
 public:
  /// On a fresh data folder, unless one is given.
  explicit BootedGame(const std::filesystem::path& data = {})
      : m_Game({data.empty() ? m_Folder.Path() : data, "", "", "EN"}) {
    using namespace game;
    m_Game.Boot();
    RunUntil([] { return BattleSceneBehaviour::Instance().Get() != nullptr; });
    Setting::Instance()->GuideEnabled = false;
    if (!RunUntil([] { return BattleSceneBehaviour::Instance()->InBattle; }))
      throw std::runtime_error("No battle began");
  }

  /// The view model of one of the main screen's tabs.
  template <class Control>
  static Control& Tab(game::BottomButtonType type) {
    const auto mainScreen = game::UIManager::Instance()->GetUIControl<game::MainScreenControl>();
    return dynamic_cast<Control&>(*mainScreen->GetSubView(type)->Control);
  }

 private:
  const TemporaryFolder m_Folder;
  HostedGame m_Game;
};

}  // namespace support
