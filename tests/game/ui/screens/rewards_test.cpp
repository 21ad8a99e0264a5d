/*
 * Drives the reward screens through their controls, without real input. A test enters a screen
 * with a show parameter, calls its click methods, lets game time pass and then reads the bound
 * properties and what the player owns. Several tests call PendingGrant::GrantAll after a close, so
 * that a reward still queued there would show up as a second payment. Expected coin amounts rest
 * on the income speed of 2 set by the fixture.
 */
#include "../../player/player_fixture.h"
#include "engine/ui/image.h"
#include "game/battle/scene/award_box_behaviour.h"
#include "game/core/setting.h"
#include "game/player/player_buff.h"
#include "game/ui/screens/battle/power_up.h"
#include "game/ui/screens/battle/rewards/advertising.h"
#include "game/ui/screens/battle/rewards/award.h"
#include "game/ui/screens/battle/rewards/get_award.h"
#include "game/ui/screens/battle/rewards/offline_reward.h"
#include "game/ui/screens/home/main_screen.h"
#include "support/battle.h"

namespace game {
namespace {

using Cards = UIAwardShowParameter::Cards;
using testing::ElementsAre;

constexpr int kFirstSkill = 3001;
constexpr int kFirstHero = 7001;

class RewardsTest : public testing::Test {
 protected:
  RewardsTest() {
    support::StartEmptyBattle();
    Open<MainScreenControl>(nullptr);
    Me().AssignCoinAddSpeed(ToZVInt(2));
  }

  // Waits only until the control exists, not until it is visible, because the returned reference
  // needs nothing more. A test that depends on visibility has to wait for IsShow itself.
  template <class Control>
  static Control& Open(ShowParameter parameter) {
    UIManager::Instance()->Enter<Control>(std::move(parameter));
    support::RunUntil([] { return UIManager::Instance()->GetUIControl<Control>() != nullptr; });
    return *UIManager::Instance()->GetUIControl<Control>();
  }

  // The condition is never met, so the full time runs.
  static void Wait(float seconds) {
    support::RunUntil([] { return false; }, seconds);
  }
  static Player& Me() { return *Player::Instance(); }
  // Tests compare this count with absolute numbers, so it has to start at 0 in each of them.
  static int Parts() { return SampleFactory::AwardsSampleFactory.At(kParts).PlayerOwnCount(); }
  static auto Card(int sid, int count = 1) { return std::make_shared<AwardListItem>(sid, count); }
  static auto Box(Cards cards, bool needShow) { return std::make_shared<UIAwardShowParameter>(cards, needShow); }

  static void Boost(AdvertisingType type, int seconds) {
    Me().PlayerBuffDic.Set(type, PlayerBuff::CreatePlayerBuff(type, seconds));
    Me().RefreshPlayerBuffDic();
  }

  // GetAdReward takes no argument and works from the type stored on the player, so the type has to
  // be set first.
  static void PayAdvert(AdvertisingType type) {
    Me().AdvertisingType = type;
    Me().GetAdReward();
  }

  static std::vector<int> Counts(const Collection<AwardListItem>& list) {
    std::vector<int> counts;
    for (const auto& card : list.Items()) counts.push_back(card->CountProperty);
    return counts;
  }
};

TEST_F(RewardsTest, CardShowsCoinsAsIncomeAndChipsAsProgress) {
  const AwardListItem coins(kCoins, 600);
  // The income is worked out when a card is made: 600 at speed 2 gives 1200. Raising the speed to
  // 9 afterwards must change neither the card nor a copy of it.
  Me().AssignCoinAddSpeed(ToZVInt(9));
  EXPECT_EQ(AwardListItem(coins).RealCountProperty.GetValue(), ToolKit::ConvertToK(ToZVInt(1200)));

  const auto skill = Me().GetSkillByKind(kFirstSkill);
  skill->Quality = 4;
  AwardListItem card(kFirstSkill, 1);
  EXPECT_EQ(card.CardBGProperty.GetValue(), "SK_CardBG_04");
  EXPECT_EQ(card.LightColorProperty.GetValue(), "FFD38D");
  EXPECT_EQ(card.FillColorProperty.GetValue(), "FFEF69");
  EXPECT_TRUE(card.ShowLightProperty && card.HaveNewProperty);

  // Refresh has to read the chip count again: with 1000 chips owned the fill colour changes and
  // the card no longer counts as new.
  card.Chip->PlayerOwnCount = 1000;
  card.Refresh(kFirstSkill, 1);
  EXPECT_EQ(card.FillColorProperty.GetValue(), "21EC4B");
  EXPECT_FALSE(card.HaveNewProperty);

  // Reusing the card for an award without a chip must clear what the skill left behind, including
  // the light and the chip type.
  card.Refresh(kParts, 3);
  EXPECT_FALSE(card.IsChipProperty || card.ShowLightProperty);
  EXPECT_EQ(card.ChipTypeIndexProperty, 0);
}

TEST_F(RewardsTest, BoxRevealsInOrderAndGrantsOnceWhenItCloses) {
  // Listed as 3, 2, 1 but revealed as 1, 2, 3: the card with the raised Order comes first and the
  // one given Quality 4 last.
  const Cards cards{Card(kParts, 3), Card(kParts, 2), Card(kParts, 1)};
  cards[0]->Quality = 4;
  ++cards[2]->Order;
  AwardControl& box = Open<AwardControl>(Box(cards, true));
  EXPECT_TRUE(BattleSceneBehaviour::PauseBattle());

  box.OnClickBegin();
  // Starting at 0.7 seconds and stepping by one second samples each card in the middle of its own
  // turn, away from the moments when the cards change.
  Wait(0.7f);
  for (const int count : {1, 2, 3}) {
    EXPECT_TRUE(box.ShowSingleItemProperty);
    EXPECT_EQ(box.SingleItem()->CountProperty, count);
    Wait(1);
  }
  EXPECT_EQ(box.ListTypeProperty, 2);
  EXPECT_TRUE(box.ShowBtnGetProperty);
  // Revealing the cards pays nothing; the parts arrive with the close.
  EXPECT_EQ(Parts(), 0);

  // Three ways to reach the grant follow each other, yet the total stays at 3 + 2 + 1 = 6.
  box.OnClickGet();
  box.Hide();
  PendingGrant::GrantAll();
  EXPECT_EQ(Parts(), 6);
  EXPECT_FALSE(BattleSceneBehaviour::PauseBattle());
}

TEST_F(RewardsTest, QueuedBoxOpensFromInsideTheCloseAndKeepsItsOwnCards) {
  // All ten entries share one card object, and each entry still counts, which makes 10 parts.
  AwardControl& box = Open<AwardControl>(Box(Cards(10, Card(kParts)), false));
  EXPECT_TRUE(box.View->GetComponent<AwardView>()->SixGrid->TouchTarget);
  // Entered while the first box is still open, so it has to wait for that one to close.
  UIManager::Instance()->Enter<AwardControl>(Box({Card(kParts, 100)}, true));

  box.OnClickGet();
  EXPECT_EQ(Parts(), 10);
  // No frame has run since the click, so the second box must have opened within the close itself;
  // otherwise the battle would have resumed here. The same control now serves the second box,
  // which is why the old reference is still used below.
  EXPECT_TRUE(BattleSceneBehaviour::PauseBattle());
  EXPECT_TRUE(AwardBoxBehaviour::Instance()->Owner()->IsActive());
  box.OnClickBegin();
  Wait(1.5f);
  EXPECT_EQ(box.ListTypeProperty, 1);
  box.OnClickGet();
  EXPECT_EQ(Parts(), 110);
}

TEST_F(RewardsTest, AutomaticBoxCountsDownAndCloses) {
  // The buff has to be active before the box opens. Nothing is clicked in this test: the box
  // reveals its card, counts down and closes by itself between 5.5 and 6.5 seconds.
  Boost(AdvertisingType::AutoAttackBuff, 600);
  AwardControl& box = Open<AwardControl>(std::make_shared<UIAwardShowParameter>(Cards{Card(kParts)}, Cards(), 1, 1, 0));
  Wait(5.5f);
  EXPECT_THAT(box.CloseAfterProperty.GetValue(), testing::HasSubstr("1"));
  EXPECT_TRUE(box.IsShow());
  Wait(1);
  EXPECT_FALSE(box.IsShow());
  EXPECT_EQ(Parts(), 1);
}

TEST_F(RewardsTest, ExtraListIsRevealedAfterTheMainOneAndNotGrantedByThePopUp) {
  AwardControl& box = Open<AwardControl>(std::make_shared<UIAwardShowParameter>(
      Cards{Card(kParts, 1)}, Cards{Card(kParts, 20), Card(kParts, 30)}, 0, 0, 0));
  box.OnClickBegin();
  Wait(1.2f);
  // With an extra list waiting, the box offers that list in place of the button that would close
  // it.
  EXPECT_TRUE(box.ExtraInteractableProperty && !box.ShowBtnGetProperty);

  Messenger::Broadcast(EGameEvent::E_ShowExtraAward);
  Wait(2);
  // Two seconds later the first extra card is still on show, so the extra reveal goes on only
  // after another click.
  EXPECT_EQ(box.SingleItem()->CountProperty, 20);
  box.OnClickBegin();
  Wait(1.5f);
  EXPECT_THAT(Counts(box.SixAwardList), ElementsAre(1, 20, 30));
  EXPECT_TRUE(box.ShowBtnExtraGetProperty && !box.ExtraInteractableProperty);
  box.OnClickGet();
  // The list shows 1, 20 and 30, but only the main card is paid; the 50 extra parts are not this
  // box's to grant.
  EXPECT_EQ(Parts(), 1);
}

TEST_F(RewardsTest, PopUpsWithoutARecordOrASingleCardStillClose) {
  // The parameter is of the base type and carries no awards, so the box must go straight to its
  // closing button.
  AwardControl& box = Open<AwardControl>(std::make_shared<UIBaseShowParameter>());
  EXPECT_TRUE(box.ShowBtnGetProperty);
  box.OnClickGet();

  // Without an item to show single cards in, the reveal is skipped, and the button is there right
  // after the click with no time passed.
  box.SingleItemList.Clear();
  Open<AwardControl>(Box({Card(kParts)}, true)).OnClickBegin();
  EXPECT_TRUE(box.ShowBtnGetProperty);
  box.OnClickGet();

  Open<GetAwardControl>(nullptr).OnClickClose();
  EXPECT_EQ(UIManager::Instance()->CurrentUIType, &TypeOf<MainScreenControl>());
  EXPECT_EQ(Parts(), 1);

  // The power-up toast shows no gain of an earlier showing.
  PowerUpControl& toast = Open<PowerUpControl>(std::make_shared<PowerUpShowParameter>(ToZVInt(1530)));
  EXPECT_EQ(toast.PowerUpValueProperty.GetValue(), "+" + ToolKit::ConvertToK(ToZVInt(1530)));
  // The toast closes by itself; it must be gone before it is entered again, or the old text could
  // belong to the first showing.
  ASSERT_TRUE(support::RunUntil([&] { return !toast.IsShow(); }, 5));
  UIManager::Instance()->Enter<PowerUpControl>(std::make_shared<UIBaseShowParameter>());
  ASSERT_TRUE(support::RunUntil([&] { return toast.IsShow(); }));
  EXPECT_EQ(toast.PowerUpValueProperty.GetValue(), "");
}

TEST_F(RewardsTest, ReceivedListIsGrantedOnShowingAndBecomesCardsWithAChip) {
  const auto list = [](int otherSid) {
    return std::make_shared<GetAwardShowParameter>(std::vector<AwardBase>{{kParts, 5}, {otherSid, 6}});
  };
  GetAwardControl& received = Open<GetAwardControl>(list(kCoins));
  // Paid as soon as the list shows, before any click.
  EXPECT_EQ(Parts(), 5);
  // Coins appear as income: 6 at speed 2 reads 12.
  EXPECT_EQ(received.Awards.GetItem(1)->CountProperty.GetValue(), "12");

  // A hero in the list turns all of it into cards, the parts included, so the plain list must end
  // up empty.
  UIManager::Instance()->Enter<GetAwardControl>(list(kFirstHero));
  received.OnClickClose();
  EXPECT_EQ(received.Awards.Count(), 0);
  EXPECT_THAT(Counts(received.AwardsHeroSkill), ElementsAre(5, 6));
  PendingGrant::GrantAll();
  // Two lists of 5 parts each; the pending grants add nothing on top.
  EXPECT_EQ(Parts(), 10);
}

TEST_F(RewardsTest, OfflineCoinsAreCappedTripledByAnEarlyAdvertAndPaidOnce) {
  // The final balance is compared as a whole, so it has to start from zero.
  Me().AssignCoin(ZVInt::Zero);
  const auto absence = std::make_shared<UIOfflineRewardShowParameter>(100'000);
  OfflineRewardControl& offline = Open<OfflineRewardControl>(absence);
  // An absence of 100,000 seconds is cut to 43,200, which reads as 720 minutes.
  EXPECT_EQ(offline.TimeTextProperty.GetValue(), "720:00 / 60:00");
  // Paid before the screen has had its 1.5 seconds, and the advert must neither close it nor be
  // lost.
  PayAdvert(AdvertisingType::DoubleOfflineReward);
  EXPECT_TRUE(offline.IsShow());

  Wait(1.5f);
  offline.OnClickClose();
  PendingGrant::GrantAll();
  // The balance is a value with a power of ten, so it is expanded first. The capped 43,200 seconds
  // at speed 2 make 86,400, and the advert triples that to 259,200.
  EXPECT_DOUBLE_EQ(Me().Coin().Value * std::pow(10, Me().Coin().Digits), 43200 * 2 * 3);
}

TEST_F(RewardsTest, AdvertIsOfferedOnlyWhileAllOfItsTimeFits) {
  using enum AdvertisingType;
  // Each pair sits on both sides of a limit: one second more of remaining buff and the advert is
  // no longer offered.
  const std::tuple<AdvertisingType, int, bool> cases[] = {
      {AddAtkBuff, 7200, true}, {AddAtkBuff, 7201, false}, {AutoAttackBuff, 2880, true}, {AutoAttackBuff, 2881, false}};
  for (const auto& [type, seconds, isOffered] : cases) {
    auto& screen = Open<AdvertisingControl>(std::make_shared<UIAdvertisingShowParameter>(type));
    // Set after the screen has opened, so the offer has to follow the buff without being entered
    // again.
    Boost(type, seconds);
    EXPECT_EQ(screen.CanClickButtonProperty, isOffered) << seconds;
    if (!isOffered) {
      // A refused advert must leave no type behind on the player, because GetAdReward would pay
      // for it.
      screen.WatchAds();
      EXPECT_EQ(Me().AdvertisingType, None);
    }
    screen.OnClickClose();
  }
}

TEST_F(RewardsTest, DiamondBonusCountsTowardsTheDayItWasEarnedOn) {
  constexpr auto kType = AdvertisingType::AddCoinIncomeBuff;
  Open<AdvertisingControl>(std::make_shared<UIAdvertisingShowParameter>(kType));
  for (int i = 0; i < Setting::Instance()->AdWatchesPerDiamondReward; ++i) PayAdvert(kType);
  Wait(0.5f);
  EXPECT_EQ(Me().Diamond(), Setting::Instance()->DiamondsPerAdReward);
  EXPECT_EQ(Me().GetADDiamondCount(kType), 1);

  // Moves the stored time of the first bonus back by a day instead of moving the clock; the
  // refresh then has to drop the count.
  Me().SetFirstADDiamondTime(kType, Me().GetFirstADDiamondTime(kType) - 24 * 3600);
  Me().RefreshPlayerBuffDic();
  EXPECT_EQ(Me().GetADDiamondCount(kType), 0);
}

}  // namespace
}  // namespace game
