/// The rules of the shop, mail and championship screens that the shipped tables and server never reach.
#include <gmock/gmock.h>

#include "engine/ui/controls/scroll_view.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/awards/award_base.h"
#include "game/player/player.h"
#include "game/player/services/store_manager.h"
#include "game/player/user_request.h"
#include "game/ui/screens/home/championship.h"
#include "game/ui/screens/home/mail.h"
#include "game/ui/screens/home/mail_detail.h"
#include "game/ui/screens/home/shop/box_refresh.h"
#include "game/ui/screens/home/shop/store.h"
#include "game/ui/screens/home/shop/store_box_detail.h"
#include "running_game_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class HomePopUps : public RunningGameTest {
 protected:
  static StoreManager& Shop() { return *GeneralManager::GetManager<StoreManager>(); }
  // The search result is used unchecked, so the tables need at least one award of the type.
  static int FirstAwardOf(AwardType type) {
    return SampleFactory::AwardsSampleFactory.Find([type](const auto& row) { return row.ResourceType == type; })->Sid;
  }
};

TEST_F(HomePopUps, TheMailListKeepsTheNewestFiftyWithTheMostUrgentFirst) {
  auto& box = ServerExchangeManager::Instance()->LocalMailsDic;
  box.clear();
  // The size of the box before the insertion serves as the mail's time, so a mail added later is
  // newer.
  const auto add = [&](const std::string& title, int status, std::optional<std::string> items) {
    box.Add(title, std::make_shared<Mail>(Mail{title, title, "", std::ssize(box), 0, items, status}));
  };
  add("too old", Mail::kUnread, "");
  add("new", Mail::kUnread, "");
  add("no items at all", Mail::kRead, std::nullopt);
  add("waiting", Mail::kRead, "20002,5");
  add("read", Mail::kRead, "");
  // These bring the total to 51, one more than the list holds. The oldest mail drops out although
  // it is unread, so age decides what is kept and urgency only the order.
  for (int i = 0; i < 46; ++i) add(ToText(i), Mail::kAwardsTaken, "20002,5");

  const MailControl& list = Open<MailControl>();
  EXPECT_EQ(list.CurNumToMaxProperty.GetValue(), "50/50");
  // Each row is put into one string: a star for awards still to be taken, a dot for a mail that
  // was read. Mail 45 has items but no star, since they were already taken.
  std::vector<std::string> rows;
  for (int i = 0; i < 5; ++i) {
    const auto row = list.MailList.GetItem(i);
    rows.push_back(row->MailTitleProperty.GetValue() + (row->ShowAwardProperty ? "*" : "") +
                   (row->IsReadProperty ? "." : ""));
  }
  EXPECT_THAT(rows, ElementsAre("new", "waiting*", "no items at all.", "read.", "45."));
}

TEST_F(HomePopUps, AMailThatLeavesTheListDoesNotReopenTheOneJustClosed) {
  auto& box = ServerExchangeManager::Instance()->LocalMailsDic;
  box.clear();
  for (const std::string title : {"leaves", "opened"}) {
    box.Add(title, std::make_shared<Mail>(Mail{title, title, "", std::ssize(box), 0, "", Mail::kRead}));
  }
  MailControl& list = Open<MailControl>();
  list.MailList.SelectItem(0);
  Loop::RunFrames(3);
  ASSERT_EQ(UIManager::Instance()->CurrentUIType, &TypeOf<MailDetailControl>());

  // The list shrinks from two rows to one while the detail screen lies over it. Updating the rows
  // must not pass for a new selection, which would open the detail again after the close.
  box.Remove("leaves");
  Screen<MailDetailControl>()->OnClickClose();
  Loop::RunFrames(3);
  EXPECT_EQ(UIManager::Instance()->CurrentUIType, &TypeOf<MailControl>());
  EXPECT_EQ(list.MailList.Count(), 1);
}

TEST_F(HomePopUps, AReusedMailCardForgetsItsChipAndAMissingMailShowsNothing) {
  MailAwardBaseItem card;
  card.Refresh(AwardBase(FirstAwardOf(AwardType::HeroChip), 1));
  EXPECT_TRUE(card.IsHeroProperty);
  // The same card object is refreshed with each award in turn, so every kind has to clear the flag
  // of the one before.
  card.Refresh(AwardBase(FirstAwardOf(AwardType::SkillChip), 1));
  EXPECT_TRUE(card.IsSkillProperty && !card.IsHeroProperty);
  card.Refresh(AwardBase(AwardBase::kDiamondSid, 1));
  EXPECT_FALSE(card.IsSkillProperty);

  // Entered without a parameter, the detail has no mail to show and must leave the main screen
  // current.
  EXPECT_FALSE(Open<MailDetailControl>().IsShow());
  EXPECT_EQ(UIManager::Instance()->CurrentUIType, &TypeOf<MainScreenControl>());
}

TEST_F(HomePopUps, AUserIdCannotAddToAQuery) {
  Player::Instance()->UserID = "7&Type=2";
  // The ampersand becomes %26 and the equals sign %3D, so the whole text stays the value of UserID
  // instead of starting a second parameter.
  EXPECT_THAT(UserRequest("OperMail"), EndsWith("?UserID=7%26Type%3D2"));
}

TEST_F(HomePopUps, TheRankingCentresOnTheOwnRowAndAShortOneStaysAtTheTop) {
  ServerExchangeManager& exchange = *ServerExchangeManager::Instance();
  const ChampionshipControl& board = Open<ChampionshipControl>();
  const ScrollView& scroll = *board.View->GetComponent<ChampionshipView>()->ScrollRect;
  exchange.LocalPlayer->PlayerState = ChampPlayerState::PartIn;
  // Fills the ranking with identical rivals and gives one row the player's ID; only that ID tells
  // the screen which row is its own. A position of 1 is the top of the list.
  const auto positionWith = [&](int members, int own) {
    exchange.LocalChampMembers.assign(members, {"rival", "Rival", 1, 0, "20002,5;"});
    exchange.LocalChampMembers[own].UserId = exchange.LocalPlayer->UserId;
    Messenger::Broadcast(EGameEvent::E_RefreshChampionView);
    return scroll.NormalizedPosition().y;
  };
  // Row 20 of 0 to 40 is the middle, hence about 0.5. The first row cannot be centred and stays at
  // the top, and so does the last row of a list of seven.
  EXPECT_NEAR(positionWith(41, 20), 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(positionWith(41, 0), 1);
  EXPECT_FLOAT_EQ(positionWith(7, 6), 1);
  // The award text holds a single entry, so the second slot must have an empty icon.
  EXPECT_EQ(board.ChampionList.GetItem(0)->AwardList.GetItem(1)->AwardIconProperty.GetValue(), "");
}

TEST_F(HomePopUps, ARenameWithoutAPriceInTheTablesCostsNothing) {
  ServerExchangeManager::Instance()->LocalPlayer->PlayerState = ChampPlayerState::NotPartIn;
  // Has to go before the screen opens and looks up the price; the capture below likewise has to
  // exist by then to count errors.
  SampleFactory::GlobalSampleFactory.SampleMap.erase(JsonClass::Global::kRenamePrice);
  const Log::Capture log;
  const ChampionshipControl& board = Open<ChampionshipControl>(std::make_shared<ChampionViewShowParameter>(true));
  EXPECT_EQ(log.Errors, 0);
  EXPECT_TRUE(board.NotFreeProperty);
  EXPECT_EQ(board.NameCostProperty, 0);
  EXPECT_EQ(board.PlayerStateProperty, static_cast<int>(ChampPlayerState::NotNamed)) << "the naming page";
}

TEST_F(HomePopUps, TheBoxRowsAndTheBadgeFollowTheClockBehindOtherTabs) {
  JsonClass::Box& free = *Shop().BoxInfoDic.at(1);
  JsonClass::Box& timed = *Shop().BoxInfoDic.at(3);
  const StoreControl& shop = GoToTab<StoreControl>();
  EXPECT_EQ(Shop().RedPointNum, 1) << "a locked box does not count";

  // Leaves the shop tab, so the rows and the badge have to be updated while another tab is in
  // front.
  Messenger::Broadcast(EGameEvent::E_EnterView, BottomButtonType::Battlefield);
  // Box 3 now counts as unlocked, so from here on it can add to the badge.
  Setting::Instance()->TopBoxUnlockLevel = 1;
  free.RemainCount = 0;
  // Sets the last purchase so that 4 seconds of the waiting time remain. After 1.1 seconds the box
  // is still waiting, and with the free box used up the badge falls to 0.
  timed.LastBuyTime = ToolKit::GetTimeSpanWithKind(DateTime::Now().AddSeconds(4 - timed.Time));
  Loop::RunSeconds(1.1f);
  EXPECT_EQ(Shop().RedPointNum, 0);
  EXPECT_EQ(shop.BoxList.GetItem(0)->PriceProperty.GetValue(), Localization::Get("DoNotHaveTimes"));
  EXPECT_TRUE(shop.BoxList.GetItem(2)->CanNotClickProperty);

  const auto& detail = Open<StoreBoxDetailControl>(std::make_shared<UIStoreBoxDetailShowParameter>(Share(&timed)));
  EXPECT_EQ(detail.PriceProperty.GetValue(), "480");
  // Together with the time already run this passes the 4 seconds, so the box turns free and the
  // badge returns to 1 with the detail screen open.
  Loop::RunSeconds(4);
  EXPECT_TRUE(detail.IsFreeProperty);
  EXPECT_EQ(Shop().RedPointNum, 1);
}

TEST_F(HomePopUps, GoodsWithoutRefreshHoursCountDownFromZero) {
  // An empty list of hours gives no next refresh to count towards; the text must stay at zero
  // while the seconds run.
  Shop().RandomBoxInfoDic.at(5)->HourIntervalList.clear();
  const StoreControl& shop = GoToTab<StoreControl>();
  Loop::RunSeconds(2);
  EXPECT_EQ(shop.GoodsCountDownProperty.GetValue(), Localization::Format("Tip_GoodsRefreshTime", "00:00:00"));
}

TEST_F(HomePopUps, ABoxIsNotSoldAgainBeforeTheServerHasAnswered) {
  const auto timed = Shop().BoxInfoDic.at(3);
  Player::Instance()->SendDiamondReason(1000, DiamondChangeReason::GM);
  Loop::RunSeconds(0.3f);
  // Both clicks fall between two frames, before any answer can arrive. A second sale would apply
  // DiamondLimit twice.
  timed->OnClick();
  timed->OnClick();
  Loop::RunSeconds(0.3f);
  EXPECT_EQ(Player::Instance()->Diamond(), 1000 + timed->DiamondLimit);
}

TEST_F(HomePopUps, ShortContentsEntriesReadAsZeroAndNoRowOutlivesItsBox) {
  const auto box = Shop().BoxInfoDic.at(2);
  const auto& detail = Open<StoreBoxDetailControl>(std::make_shared<UIStoreBoxDetailShowParameter>(box));
  ASSERT_EQ(detail.ContentList.Count(), 3);
  // The first entry lacks its third number and gives 7-0, the empty one is skipped, and the x in
  // the last reads as 0 and gives 0-9. Two rows remain of three, so the spare row has to go.
  box->DetailStr = "2,7;;1,x,9;";
  Messenger::Broadcast(EGameEvent::E_RefreshStoreView);
  ASSERT_EQ(detail.ContentList.Count(), 2);
  EXPECT_EQ(detail.ContentList.GetItem(0)->CountProperty.GetValue(), "7-0");
  EXPECT_EQ(detail.ContentList.GetItem(1)->CountProperty.GetValue(), "0-9");
}

TEST_F(HomePopUps, GoodsRefreshesRunOutAndReturnTheNextDay) {
  // Without a recorded day the first opening could itself pass for a new day and clear the used-up
  // count.
  ToolKit::CheckIsOtherDay();  // Records today.
  Player::Instance()->GoodsRefreshCount = Setting::Instance()->SpecialOfferRefreshLimit;
  EXPECT_FALSE(Open<BoxRefreshControl>().CanRefreshProperty);
  UIManager::Instance()->Back();
  WallClock::Move(DateTime::kMillisecondsPerDay);
  EXPECT_TRUE(Open<BoxRefreshControl>().CanRefreshProperty);
}

}  // namespace
}  // namespace game
