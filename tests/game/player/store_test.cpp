/// The shop and the diamond accounts, against the local server.
#include "engine/assets/assets.h"
#include "game/app/app_settings.h"
#include "game/app/online/http_client.h"
#include "game/app/online/login_manager.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/player_fixture.h"
#include "game/player/save/zv_save_data.h"
#include "game/player/services/mission_manager.h"
#include "game/ui/framework/dialog.h"
#include "game/ui/screens/battle/rewards/award.h"
#include "server/local_server.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

// Fixture for a player who is logged in, with an account already opened on a server that belongs
// to the test. The server keeps its database in the temporary folder, so the folder is declared
// before it and is destroyed after it.
class Shop : public PlayerFixture {
 protected:
  Shop() {
    HttpClient::ServerURL = m_Server.Url();
    Me().SetUserID("u1", true);
    EXPECT_TRUE(Me().IsWaitingForLogin());
    Settle();
    EXPECT_FALSE(Me().IsWaitingForLogin());
    support::StartPlayer("u1").SavePlayerData(true);  // The first upload opens the account.
    Settle();
  }

  // Runs three frames before it first looks at the client, so that work due in a coming frame can
  // still send its request. It returns when the client is idle after such a batch.
  static void Settle() {
    do Loop::RunFrames(3);
    while (!HttpClient::Instance()->IsIdle());
  }

  static void Earn(int diamonds) {
    Me().AwardAdd(kDiamonds, diamonds, DiamondChangeReason::Level);
    Settle();
  }

  // Buys in two halves. The first wait lets the confirmation dialog come up, then meanwhile can
  // change the account behind the open dialog, and the second wait lets the confirmed purchase
  // finish.
  static void BuyAndConfirm(
      const StoreManager::BoxPtr& box, const std::function<void()>& meanwhile = [] {}) {
    Store().BuyBox(box);
    Settle();
    meanwhile();
    Require(UIManager::Instance()->GetUIControl<DialogControl>(), "the dialog").OnClickConfirm();
    Settle();
  }

  // Parses the stored save anew at each call, so checks made through it see what was written to
  // storage and not the live objects.
  static ZV::ZVSaveData Saved() { return ZV::ZVSaveData::Parse(ToolKit::GetString("u1")).value(); }

  TemporaryFolder m_Folder;
  // The clock captures its start once, so the server's time stands still during a test.
  server::LocalServer m_Server{{m_Folder / "server.sqlite", Assets::DefaultFolder() + "/server",
                                Assets::DefaultFolder() + "/tables", AppSettings::Get().ScrambleModulus,
                                [start = WallClock::UniversalMs()] { return start; }}};
};

TEST_F(Shop, DiamondsFollowTheServerAndAFailedReportIsBookedOnceLater) {
  Me().AwardAdd(kDiamonds, 30, DiamondChangeReason::Level);
  // The balance waits for the server's answer, so before Settle it is still 0.
  EXPECT_EQ(Me().Diamond(), 0);
  Settle();
  EXPECT_EQ(Me().Diamond(), 30);

  HttpClient::ServerURL = m_Server.Url() + "/nowhere";
  Earn(5);
  // A failed report still counts for the player, 30 + 5 = 35, and leaves one record behind to be
  // sent later.
  EXPECT_EQ(std::pair(Saved().Diamond, Saved().DiamondRecordList.size()), std::pair(35, 1ul));

  HttpClient::ServerURL = m_Server.Url();
  Store().SendDiamondRecord();
  Store().SendDiamondRecord();
  // Its AddTime of 42 is what tells it from the record being sent. The answer must remove that one
  // and keep this one.
  Store().DiamondRecordList.push_back({5, 1, 1, 42});  // An equal change, made while the upload is on its way.
  Settle();
  EXPECT_EQ(Me().Diamond(), 35);
  ASSERT_EQ(Saved().DiamondRecordList.size(), 1u);
  EXPECT_EQ(Saved().DiamondRecordList[0].AddTime, 42);
}

TEST_F(Shop, ABoxIsChargedOnceAndOnlyWhenTheDiamondsAreStillThere) {
  const auto box = Store().BoxInfoDic.at(2);
  Earn(150);
  // The diamonds drop to 149 while the dialog is open, so the check made on opening no longer
  // holds and the confirmation must neither charge nor award.
  BuyAndConfirm(box, [] { Me().SetTotalDiamond(149); });
  EXPECT_EQ(Me().Diamond(), 149);
  EXPECT_FALSE(TakePopUp<UIAwardShowParameter>());

  Me().SetTotalDiamond(150);
  // The middle number is the count, which comes back as 8 in the saved award.
  box->AwardStr = "30001,8,1";
  BuyAndConfirm(box);
  EXPECT_EQ(Saved().Diamond, box->DiamondLimit);
  Require(TakePopUp<UIAwardShowParameter>(), "the box").Payout.Grant();
  EXPECT_EQ(Saved().AwardList.at(0).PlayerOwnCount, 8);
  EXPECT_FALSE(Store().CurrentBox);
}

TEST_F(Shop, ATimedBoxIsFreeOnceAndItsCooldownIsSaved) {
  const auto box = Store().BoxInfoDic.at(3);
  Store().BuyBox(box);
  Settle();
  EXPECT_TRUE(TakePopUp<UIAwardShowParameter>());
  EXPECT_GT(box->RemainTime(), 0);
  EXPECT_EQ(Saved().StoreBoxList.at(2).LastBuyTime, box->LastBuyTime);

  // The cooldown is running, so this purchase needs diamonds, and the account has none. The
  // refusal comes at once, without waiting for the server.
  Store().BuyBox(box);
  EXPECT_EQ(Toast(), Localization::Get("Tip_DiamondNotEnough"));
}

TEST_F(Shop, AGoodsSlotSellsWhatItShowsAndIsThenSoldOut) {
  // Fetched before the refresh and read after it, so the refresh has to refill this same slot
  // object.
  const auto slot = Store().RandomBoxInfoDic.at(5);
  Earn(500);
  Store().RefreshStore();
  Settle();
  ASSERT_EQ(slot->RemainCount, 1);
  slot->Send();
  Settle();
  const auto popUp = TakePopUp<UIAwardShowParameter>();
  const auto& cards = Require(popUp, "the goods").AwardList;
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->Sid, slot->AwardSid);
  EXPECT_EQ(cards[0]->CountProperty.GetValue(), slot->Count);
  EXPECT_EQ(slot->RemainCount, 0);
  EXPECT_EQ(Saved().Diamond, 500 - slot->Price);
}

TEST_F(Shop, AMissionsBoxIsOfTheTierOfTheLevelBeingFought) {
  // Gives each box its own Sid as the count of its award, so the count in the pop-up tells which
  // box was opened. Box 102 yields 102 parts.
  for (const auto& box : SampleFactory::BoxSampleFactory) box->AwardStr = Format("{0},{1},1", kParts, box->Sid);
  // Pairs on both sides of a border: 76 is still in the first tier and 77 is in the second. Level
  // 5000 stays in the last one.
  const std::pair<int, int> tierAtLevel[] = {{1, 101}, {76, 101}, {77, 102}, {201, 103}, {5000, 103}};
  for (const auto& [level, boxSid] : tierAtLevel) {
    BattleSceneBehaviour::Instance()->SetPVELevel(SampleFactory::PVESampleFactory.GetInstance(level));
    SampleFactory::MissionSampleFactory.At(109).GetAward();
    Messenger::Broadcast(EGameEvent::E_MissionAwardToServer);
    const auto box = TakePopUp<UIAwardShowParameter>();
    EXPECT_EQ(Require(box, "the box").AwardList.at(0)->CountProperty.GetValue(), boxSid) << level;
  }
}

TEST_F(Shop, OffersFollowTheLevelAndOnlyAnAcceptedPurchaseCountsForMissions) {
  Levels().SetCurretPVE(199);
  MissionManager::Instance()->InitAll();
  EXPECT_EQ(Store().RandomBoxInfoDic.at(4)->Sid, 402);
  for (const int accepted : {0, 1}) {
    // Feeds in the answer's text directly. Doubled braces stand for single ones in Format, and
    // BoxData is JSON inside a JSON string, hence the escaped quotes.
    Store().ReceiveBuy(
        Format(R"({{"Result":"{0}","BoxData":"{{\"Kind\":4,\"Count\":9}}"}})", accepted ? "true" : "false"));
    // The refused answer comes first and must leave the mission's count at 0, then the accepted
    // one raises it to 1.
    EXPECT_EQ(SampleFactory::MissionSampleFactory.At(108).Param, accepted);
    EXPECT_EQ(Store().RandomBoxInfoDic.at(4)->RemainCount, 0);
  }

  Me().GetAdRewardsByAdType(AdvertisingType::RefreshGoods);
  Settle();
  EXPECT_EQ(Store().RandomBoxInfoDic.at(4)->RemainCount, 1);
  EXPECT_EQ(Saved().GoodsRefreshCount, 1);
}

}  // namespace
}  // namespace game
