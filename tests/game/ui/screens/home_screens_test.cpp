/// The main screen, the side panel, and the pop-ups on which the levels wait, in a running game.
#include <fstream>

#include "engine/platform/data_folder.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/player/services/pve_manager.h"
#include "game/ui/screens/home/more_beautiful.h"
#include "game/ui/screens/home/open_game.h"
#include "game/ui/screens/progression/turrets/turret_unlock.h"
#include "game/ui/screens/progression/world_map.h"
#include "running_game_fixture.h"
#include "support/scripted_server.h"

namespace game {
namespace {

class HomeScreens : public RunningGameTest {
 protected:
  // Args must be the types the event is sent with, such as bool for E_EnterLevel. The listener
  // shares ownership of the counter, so the counter exists for as long as the listener does.
  template <class... Args>
  static std::shared_ptr<int> Count(EGameEvent event) {
    const auto count = std::make_shared<int>();
    Messenger::AddListener(event, [count](Args...) { ++*count; });
    return count;
  }

  template <class Control>
  static Control& Open(ShowParameter parameter = nullptr) {
    UIManager::Instance()->Enter<Control>(std::move(parameter));
    Loop::RunSeconds(0.5f);
    return *Screen<Control>();
  }

  static void EnterTab(BottomButtonType tab) { Messenger::Broadcast(EGameEvent::E_EnterView, tab); }
};

TEST_F(HomeScreens, APopUpWithNothingToReturnToClosesOntoTheMainScreen) {
  UIManager& screens = *UIManager::Instance();
  WorldMapControl& map = Open<WorldMapControl>();
  ASSERT_TRUE(map.IsShow());
  // With the history emptied, Back has no screen to return to and must fall back on the main
  // screen. The second Back must then leave that screen in place.
  screens.ClearUIHistory();
  for (int closing = 0; closing < 2; ++closing) {
    screens.Back();
    Loop::RunFrames(2);
    EXPECT_FALSE(map.IsShow());
    EXPECT_EQ(screens.CurrentUIControl.get(), &Main());
    EXPECT_TRUE(Main().IsShow());
  }
}

TEST_F(HomeScreens, QuickSwitchesLeaveOneWideButtonAndALockedOneKeepsNoBadge) {
  Messenger::Broadcast(EGameEvent::E_TurretEditRedPoint, 4);
  EXPECT_EQ(Main().BottomButtonList.GetItem(3)->RedPointTypeProperty, 0);

  Setting::Instance()->FunctionLockEnabled = false;
  EnterTab(BottomButtonType::TurretEdit);
  Loop::RunFrames(2);
  // Comes two frames after the last switch, while the widths may still be moving. Half a second
  // later just the shop button may be wide: 280 against 200 for the others.
  EnterTab(BottomButtonType::Shop);
  Loop::RunSeconds(0.5f);
  for (const auto& button : Main().BottomButtonList.Items()) {
    const bool isShop = button->ButtonType == BottomButtonType::Shop;
    EXPECT_EQ(button->BeSelectedProperty, isShop);
    EXPECT_NEAR(button->itemObject->GetComponent<RectTransform>()->Size().x, isShop ? 280 : 200, 0.01f);
  }
}

TEST_F(HomeScreens, TheStoryWaitsForItsTextAndClosesOnceForTwoTaps) {
  OpenGameControl& story = Open<OpenGameControl>();
  // Too early: the story has to stay until CanContinueProperty allows it to close.
  story.OnClickContinue();
  ASSERT_TRUE(support::RunUntil([&] { return story.CanContinueProperty.GetValue(); }));
  EXPECT_TRUE(BattleSceneBehaviour::PauseBattle());

  const auto closings = Count(EGameEvent::E_GotOffLineAward);
  story.OnClickContinue();
  // This tap meets a story that is already closing and must not announce the closing a second
  // time.
  story.OnClickContinue();
  Loop::RunSeconds(1.5f);
  EXPECT_FALSE(story.IsShow());
  EXPECT_EQ(*closings, 1);
}

TEST_F(HomeScreens, PromotionPicturesOutliveANewReplyAndNeverReplaceTheGamesFiles) {
  const std::string picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)";
  const ScriptedServer host(
      [&](const auto&, httplib::Response& reply) { reply.set_content(picture, "image/svg+xml"); });
  // Both files exist before the reply arrives: each stream is a temporary, so its file is written
  // and closed at the end of the statement. Their sizes, 500 and 2 bytes, later tell whether the
  // served picture has taken their place.
  std::ofstream(DataFolder::Current() / "icon.svg") << std::string(500, 'x');
  std::ofstream(DataFolder::Current() / "catalog.json") << "{}";
  // Doubled braces are how Format writes a single one. Row A asks for an icon and for a name that
  // a game file already bears; row B gives a local path and a name that is no file, and must end
  // up without an icon.
  const std::string reply = Format(R"({{"MoreGameList": [
      {{"Name": "A", "Icon": "{0}/icon.svg", "BG": "{0}/catalog.json"}},
      {{"Name": "B", "Icon": "file://{1}", "BG": "{0}/.."}}]}})",
                                   host.Url(), (DataFolder::Current() / "icon.svg").string());
  MoreBeautifulrView::GetRefreshMoreWonderfulCallBack(reply);
  Loop::RunFrames(3);
  // The same reply again, now that there has been time to load the pictures: the rows must not
  // double, and row A must keep its icon.
  MoreBeautifulrView::GetRefreshMoreWonderfulCallBack(reply);
  Messenger::Broadcast(EGameEvent::E_OpenMoreWonder, true);

  EXPECT_EQ(std::filesystem::file_size(DataFolder::Current() / "icon.svg"), picture.size());
  EXPECT_EQ(std::filesystem::file_size(DataFolder::Current() / "catalog.json"), 2u);
  const auto& rows = Screen<MoreBeautifulControl>()->MoreBeautyList;
  ASSERT_EQ(rows.Count(), 2);
  EXPECT_EQ(Require(rows.GetItem(0)->IconProperty.GetValue(), "an icon").GetTexture()->Encoded(), picture);
  EXPECT_FALSE(rows.GetItem(1)->IconProperty.GetValue());
}

TEST_F(HomeScreens, UnlocksFollowOneAnotherAndThenTheLevelsGoOn) {
  const auto nextLevels = Count<bool>(EGameEvent::E_EnterLevel);
  const auto second = SampleFactory::SkillSampleFactory.Get(3101);
  // Two unlocks wait in the queue. Closing the first puts the second into the same pop-up, with
  // the battle still paused; closing the second leads to the main screen, ends the pause and
  // starts the next level once.
  BattleSceneBehaviour::Instance()->AwardUnlockQueue = {SampleFactory::SkillSampleFactory.Get(3001), second};
  BattleSceneBehaviour::Instance()->WorldMapShowParameter = std::make_shared<UIWorldMapShowParameter>(1, 1);
  BattleSceneBehaviour::Instance()->ShowUnlockView();
  Loop::RunFrames(2);

  TurretUnlockControl& popUp = *Screen<TurretUnlockControl>();
  popUp.OnClickClose();
  EXPECT_TRUE(popUp.IsShow());
  EXPECT_EQ(popUp.IconProperty.GetValue(), second->Icon);
  EXPECT_TRUE(BattleSceneBehaviour::PauseBattle());
  EXPECT_EQ(*nextLevels, 0);

  popUp.OnClickClose();
  EXPECT_EQ(UIManager::Instance()->CurrentUIType, &TypeOf<MainScreenControl>());
  EXPECT_FALSE(BattleSceneBehaviour::PauseBattle());
  EXPECT_EQ(*nextLevels, 1);
}

TEST_F(HomeScreens, OnlyTheMapOfANewChapterStartsALevel) {
  const auto nextLevels = Count<bool>(EGameEvent::E_EnterLevel);
  WorldMapControl& map = Open<WorldMapControl>(std::make_shared<UIWorldMapShowParameter>(0, 1));
  map.WorldMapList.SelectItem(1);
  EXPECT_TRUE(map.IsShow());
  map.WorldMapList.SelectItem(0);
  EXPECT_FALSE(map.IsShow());
  EXPECT_EQ(*nextLevels, 1);

  // Opened without a parameter, the map is there just to be looked at, and closing it must not
  // start a level: the count stays at 1.
  Open<WorldMapControl>().OnClickClose();
  EXPECT_EQ(*nextLevels, 1);
}

TEST_F(HomeScreens, ALongMapOpensOnTheCurrentChapter) {
  constexpr int kCurrentRow = 5;
  Setting::Instance()->ChapterShowCount = 11;
  GeneralManager::GetManager<PVEManager>()->SetCurretPVE(600);
  const auto& rows = Open<WorldMapControl>().WorldMapList;
  EXPECT_TRUE(rows.GetItem(kCurrentRow - 1)->FinishedProperty);
  EXPECT_FALSE(rows.GetItem(kCurrentRow + 1)->UnlockedProperty);
  const SceneObject& current = *rows.GetItem(kCurrentRow)->itemObject;
  // The row's grandparent is taken as the window in which the list scrolls, so equal heights mean
  // that the row stands in its middle.
  EXPECT_NEAR(current.Position().y, current.Parent()->Parent()->Position().y, 1);
}

}  // namespace
}  // namespace game
