/// From the launch options to the loading screen.
#include <gmock/gmock.h>

#include "engine/assets/scenes.h"
#include "engine/platform/preferences.h"
#include "engine/scene/loop.h"
#include "engine/ui/label.h"
#include "game/app/game_component.h"
#include "game/app/online/http_client.h"
#include "game/app/update_demo.h"
#include "game/core/general_manager.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/ui/framework/ui_manager.h"
#include "hosted_game.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

// Runs a whole start without a server address, in a folder of its own. After one frame the loading
// text stands at 98 percent in the language of the launch options; twelve frames later the battle
// scene is active and the login accepted.
TEST(Boot, ReachesTheLoadingScreenWithAStoredUserId) {
  const TemporaryFolder folder;
  HostedGame game({folder.Path(), "", "", "VN"});
  GeneralManager::InitManager();
  game.Boot();
  Loop::RunFrames(1);
  EXPECT_EQ(SceneObject::FindComponent<UpdateDemo>()->text->Text(), "98.00%");
  EXPECT_EQ(SceneObject::FindComponent<UpdateDemo>()->infoText->Text(), "Đang tải tài nguyên...");

  Loop::RunFrames(12);
  EXPECT_EQ(Scenes::Active(), "Battle");
  EXPECT_EQ(Localization::Get("Tip_Notice"), "Thông báo");
  EXPECT_EQ(GameComponent::SupportedZoneInfos.size(), 1u);
  EXPECT_TRUE(Player::Instance()->IsLoginAccepted);
  EXPECT_EQ(Require(UIManager::Instance()->CurrentUIType, "a screen").Name(), "GameLoadingControl");

  // A second Preferences on the same file sees what was written to disk, not what the running game
  // holds in memory.
  Preferences nextRun;
  nextRun.Open(folder / "prefs.sqlite");
  EXPECT_EQ(nextRun.GetString("key_open_id"), Player::Instance()->UserID);
}

TEST(Boot, StopsBeforeLoadingWhenTheServerRefusesTheConnection) {
  const TemporaryFolder folder;
  const Log::Capture log;
  // Nothing is expected to listen on port 1, so the connection is refused at once.
  HostedGame game({folder.Path(), "", "http://127.0.0.1:1/", "EN"});
  game.Boot();
  Loop::RunSeconds(1);
  EXPECT_EQ(HttpClient::Instance()->ErrorCount, 1);
  // One failed request ends the start: no screen opens, and no local server database appears in
  // the folder.
  EXPECT_FALSE(UIManager::Instance()->CurrentUIType);
  EXPECT_FALSE(std::filesystem::exists(folder / "server.sqlite"));
}

}  // namespace
}  // namespace game
