/// Rewarded videos, through the stand-in service and its card.
#include "engine/ui/controls/button.h"
#include "game/app/online_fixture.h"
#include "game/core/messenger.h"

namespace game {
namespace {

// Counts the end-of-advert messages as rewards. Loading starts in the constructor but takes a
// while, so a test that shows a video at once meets one that is not ready.
class Adverts : public ScriptedServerTest {
 protected:
  Adverts() {
    Messenger::AddListener(EGameEvent::E_WatchAdsEnd, [this](bool) { ++m_Rewards; });
    Root()->loadAllVideo();
  }

  static void Show() {
    Player::Instance()->AdvertisingType = AdvertisingType::MainTask;
    Root()->showVideo();
  }

  static bool IsFrozen() {
    // Each call also checks that the mask is up exactly while time stands still.
    EXPECT_EQ(UIManager::Instance()->Mask->IsActive(), Time::Scale() == 0);
    return Time::Scale() == 0;
  }

  int m_Rewards = 0;
};

TEST_F(Adverts, AVideoWaitsForItsLoadFreezesTheGameAndPaysOnce) {
  // A full history of recognisable values: the size stays 100 after the video, so an old entry
  // made room, and the last one is no longer 77 but about 5.
  Root()->AdTimes.assign(100, 77);
  Show();
  // The load is still running, so the request waits and the game goes on.
  EXPECT_FALSE(IsFrozen());
  Loop::RunSeconds(1);
  EXPECT_TRUE(IsFrozen());
  Loop::RunSeconds(8);
  EXPECT_FALSE(IsFrozen());
  EXPECT_EQ(m_Rewards, 1);
  EXPECT_EQ(Root()->AdTimes.size(), 100u);
  EXPECT_NEAR(Root()->AdTimes.back(), 5, 1);
  ASSERT_EQ(Requests().size(), 2u);
  EXPECT_EQ(Requests()[0].path, "/BeginAds");
  EXPECT_EQ(Requests()[1].path, "/EndAds");
}

TEST_F(Adverts, AVideoClosedEarlyPaysNothingAndIsLoadedAgain) {
  Loop::RunSeconds(1);
  Show();
  Loop::RunSeconds(1);
  // Closes the card one second in, before the reward is earned.
  SceneObject::Find("AdvertCard")->GetComponentInChildren<Button>()->Clicked();
  Loop::RunSeconds(8);
  EXPECT_FALSE(IsFrozen());
  EXPECT_EQ(m_Rewards, 0);
  Show();
  // The second video freezes the game at once, so a new one was loaded in the meantime.
  EXPECT_TRUE(IsFrozen());
}

TEST_F(Adverts, AFailingRewardStillLetsTheGameResume) {
  // The fixture's listener was added first and has counted by the time this one throws; mask and
  // time scale must recover all the same.
  Messenger::AddListener(EGameEvent::E_WatchAdsEnd, [](bool) { throw std::runtime_error("a faulty listener"); });
  Show();
  Loop::RunSeconds(8);
  EXPECT_EQ(m_Rewards, 1);
  EXPECT_FALSE(IsFrozen());
}

TEST_F(Adverts, EachPurposeHasItsPlacement) {
  using enum AdvertisingType;
  // The last number is the placement, counted from 1. A Box is told apart by its name, and None
  // shares placement 7 with DoubleOfflineReward.
  const std::tuple<AdvertisingType, const char*, int> entries[] = {
      {Box, "Elite crate", 1}, {RefreshGoods, "", 2},      {MainTask, "", 3},           {Box, "特卖商品", 4},
      {Box, "每日钻石", 5},    {Paradrop, "", 6},          {DoubleOfflineReward, "", 7}, {None, "", 7},
      {ExtraAward, "", 8},     {AddCoinIncomeBuff, "", 9}, {AddAtkBuff, "", 10},        {AutoAttackBuff, "", 11}};
  for (const auto& [type, boxName, entry] : entries) {
    Player::Instance()->AdBoxName = boxName;
    EXPECT_EQ(Root()->GetPlacementId(type).Id, AppSettings::Get().AndroidID.at(entry - 1));
  }
}

}  // namespace
}  // namespace game
