/// Resources, awards, turrets, skills, heroes and adverts.
#include "game/core/text/localization.h"
#include "game/player/awards/create_award.h"
#include "game/player/player_buff.h"
#include "game/player/player_fixture.h"
#include "game/player/services/base_skin_manager.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/screens/battle/rewards/get_award.h"

namespace game {
namespace {

using testing::ElementsAre;

using PlayerModel = NewPlayerFixture;

// At a balance of 100 each, a price of 100 can be paid in diamonds but not in coins. A refused
// upgrade shows a toast and takes nothing, so the one for 50 still leaves 50.
TEST_F(PlayerModel, CoinsMustExceedAPriceAndDiamondsMayEqualIt) {
  Me().SetCoin(ToZVInt(100));
  Me().SetDiamond(100);
  EXPECT_TRUE(Me().CheckResource(100.0f));
  EXPECT_FALSE(Me().CheckResource(100.0f, AwardType::Coin));
  EXPECT_EQ(Me().GetNeedText(ToZVInt(100)), "<color=#FF0000>100</color>");

  const auto main = Me().GetCurrentMainTurret();
  EXPECT_FALSE(Me().UpgradeTurret(*main, 5, ToZVInt(100)));
  EXPECT_EQ(Toast(), Localization::Get("Tip_CoinNotEnough"));
  EXPECT_TRUE(Me().UpgradeTurret(*main, 5, ToZVInt(50)));
  EXPECT_EQ(Me().Coin(), ToZVInt(50));
  EXPECT_EQ(Me().CurretPlayerBase->Level, 5);
  EXPECT_EQ(Me().GetQuickLevelUpFightable()->Sid, 101);
}

TEST_F(PlayerModel, AwardsAreGrantedByTheirKind) {
  Me().AssignCoinAddSpeed(ToZVInt(2));
  // The text lists pairs of id and count. The 60 coins are doubled by the speed of 2, the unknown
  // id 999 and the malformed "bad" are only logged, and the rest is still granted.
  Me().GetAward(ToolKit::GetAwards("20001,60;20003,3;20005,4;30001,5;50001,1;40002,1;20002,9;999,1;bad"));
  EXPECT_EQ(Me().Coin(), ToZVInt(120));
  EXPECT_EQ(Me().AdvancedChip(), 4);
  EXPECT_EQ(Turrets().MainTurretList.at(0)->Sid, 104);
  EXPECT_EQ(Me().Diamond(), 0) << "the server books the diamonds of this reason";
  EXPECT_TRUE(m_Log.Contains("999号物品不在奖励列表中") && m_Log.Contains("奖励物品配置出错！"));
  // A mail's text that is not a number is no prize at all, not one of nothing.
  EXPECT_TRUE(ToolKit::GetAwards("20002,lots;x,1;30001,99999999999").empty());
  // Ids and counts may also come as two lists. Here "many" is no number, so only the first pair
  // remains.
  EXPECT_TRUE(ToolKit::GetAwards("20002;30001", "5;many").size() == 1 && ToolKit::GetAwards("", "").empty());
  EXPECT_TRUE(ToolKit::CheckAward(kParts, 5) && !ToolKit::CheckAward(kParts, 6));
  // Taking 4 from the 3 points is refused as a whole and leaves the 3.
  EXPECT_FALSE(Me().SetTalentPoint(-4));
  EXPECT_EQ(Me().TalentPoint, 3);

  BaseSkinManager& skins = *BaseSkinManager::Instance();
  const auto first = skins.CurrentSkin();
  EXPECT_FALSE(skins.ShowSkin(1) || skins.ShowSkin(3) || skins.ShowSkin(9));
  EXPECT_TRUE(skins.ShowSkin(2) && !first->IsShow);

  constexpr int kMost = std::numeric_limits<int>::max();
  // The second round would overflow an int, so both amounts must stop at the largest value. The
  // reason given here does credit diamonds, unlike the default one above.
  for (int i = 0; i < 2; ++i) Me().GetAward({{kParts, kMost}, {kDiamonds, kMost}}, DiamondChangeReason::Level);
  EXPECT_EQ(Owned(kParts), kMost);
  EXPECT_EQ(Me().Diamond(), kMost);
}

// Colons separate the groups, semicolons the entries of a group, and each entry has id, count and
// weight.
TEST_F(PlayerModel, EachGroupOfADrawYieldsOneEntryByItsWeight) {
  const auto draw = [](const char* text) { return ToolKit::CreateAward(ToolKit::GetAwardList(7, text)); };
  // The first and last groups give 2 + 3 = 5 parts, and the one between gives 50 diamonds. The
  // empty group and the empty entry yield nothing.
  EXPECT_EQ(draw("30001,2,1::20002,50,1;:30001,3,1"), (AwardCounts{{kParts, 5}, {kDiamonds, 50}}));
  // A count of 0, a weight of 0, a missing field and an id that is no number each leave their
  // group without an award.
  EXPECT_TRUE(draw("20002,0,5:30001,1,0:1,2:x,1,1").empty());
  EXPECT_TRUE(m_Log.Contains("加载奖励配置出错 sid7 1,2 1,2"));

  int parts = 0;
  for (int i = 0; i < 2000; ++i) parts += draw("20002,1,3;30001,1,1").ValueOr(kParts);
  // Parts have 1 of 4 shares in the weight, so 2000 draws give about 500. The tolerance of 80 is
  // some four standard deviations.
  EXPECT_NEAR(parts, 500, 80);
}

TEST_F(PlayerModel, DrawsLeanTowardsTheChipsThatLag) {
  const auto factor = [](int sid) { return CreateAward(sid, 1, 1).WeightFactor(); };
  // Before any chips are owned nothing leads or lags, and an id that does not exist has no lean
  // either.
  EXPECT_EQ(factor(3001) + factor(7001) + factor(kParts) + factor(999), 0);
  Me().AwardAdd(3001, 10);  // One of the three skills of its quality.
  EXPECT_NEAR(factor(3001), -0.571, 0.001);
  Me().AwardAdd(7001, 10);
  Me().AwardAdd(7004, 500);
  // The hero with 10 chips lags behind the one with 500, so their factors come out equal in size
  // with opposite signs.
  EXPECT_FLOAT_EQ(factor(7001), 0.7f);
  EXPECT_FLOAT_EQ(factor(7004), -0.7f);
}

TEST_F(PlayerModel, ChipsUnlockASkillAndBuyEveryLevelThatTheyCover) {
  const auto chip = Me().SkillChipDic.At(3001);
  Me().AwardAdd(3001, 9);
  EXPECT_TRUE(Me().CheckSkillIsLockBySubType(SkillSubType::Attack));
  // Together with the 9 from before this makes 33 chips. Unlocking takes 10, levels 2 and 3 take 6
  // and 8, and 9 are left, too few for level 4.
  Me().AwardAdd(3001, 1 + 6 + 8 + 9);
  EXPECT_FALSE(Me().CheckSkillIsLockBySubType(SkillSubType::Attack));
  Me().ChangeSkill(Me().FindSkillCanEquip());

  // One call buys both levels that the chips cover.
  EXPECT_TRUE(Me().UpgradeSkill(Me().FindSkillCanStarUp()));
  const auto raised = Me().GetSkillByKind(3001);
  EXPECT_EQ(raised->Level, 3);
  EXPECT_EQ(chip->PlayerOwnCount, 9);
  EXPECT_TRUE(raised->IsEquiped && Me().CurSkillDic.At(SkillSubType::Attack) == raised);
  EXPECT_FALSE(Me().UpgradeSkill(raised));

  // Makes one record free of charge. The upgrade must stop at level 30 instead of going on for as
  // long as the price can be paid.
  SampleFactory::SkillSampleFactory.At(3030).NeedChip = 0;
  chip->PlayerOwnCount = 5000;
  EXPECT_TRUE(Me().UpgradeSkill(raised));
  EXPECT_EQ(Me().GetSkillByKind(3001)->Level, 30) << "generated levels that cost nothing would never end";

  // Close to the limit of an int, so the sums over many generated levels must neither overflow nor
  // take too long.
  Me().AwardAdd(3101, 2'000'000'000);
  EXPECT_TRUE(Me().UpgradeSkill(Me().GetSkillByKind(3101)));
  EXPECT_FALSE(Me().UpgradeSkill(Me().GetSkillByKind(3101))) << "generated levels are bought all at once";
  EXPECT_FALSE(Me().UpgradeSkill(SampleFactory::SkillSampleFactory.Get(5001)));
}

TEST_F(PlayerModel, AHeroPaysForAStarWithChipsAndMaterialsOrNotAtAll) {
  const auto hero = SampleFactory::HeroSampleFactory.Get(7001);
  const auto rival = SampleFactory::HeroSampleFactory.Get(7002);
  Heroes().Use(hero);
  // A hero that is not owned yet cannot be put to use.
  EXPECT_FALSE(hero->IsUsed);
  Me().GetAward({{7001, 20}, {7002, 100}, {kParts, 3}});
  EXPECT_TRUE(hero->IsNew);
  // The 20 chips are enough but the 3 parts are not. The refusal must take nothing, or the one
  // part added next would not suffice.
  EXPECT_FALSE(Heroes().StarUp(*hero));
  Me().AwardAdd(kParts, 1);
  EXPECT_TRUE(Heroes().StarUp(*hero));
  EXPECT_EQ(hero->StarLevel, 2);
  // Neither amount can be negative here, so a sum of 0 means that both were spent to the last.
  EXPECT_EQ(Me().HeroChipDic.At(7001)->PlayerOwnCount + Owned(kParts), 0);

  Heroes().Use(rival);
  Heroes().Use(hero);
  EXPECT_TRUE(hero->IsUsed && !rival->IsUsed);
  const ZVInt life = hero->LifeWithLevel;
  hero->SetCurLife(life / 2);
  ++Me().CurretPlayerBase->StarLevel;
  Heroes().RefreshHeroAtkAndLife();
  EXPECT_GT(hero->LifeWithLevel, life);
  // The hero's full life has grown, and the current life grows with it, so half stays half.
  EXPECT_FLOAT_EQ(hero->LifePercent(), 0.5f);

  Turrets().RefreshHalo(hero->Star());
  const Halo& bullets = *Turrets().HaloDic.At(HaloTypeEnum::TurretBullet);
  EXPECT_NEAR(bullets.GetHaloStarAddByHeroType(HeroType::Infantry).Value, 5, 1e-4);
  EXPECT_EQ(bullets.GetHaloStarAddByHeroType(HeroType::Armor), ZVInt::Zero);
}

TEST_F(PlayerModel, TurretsOpenInTheirChainAndOnlyTheLatestStarCounts) {
  const auto next = Turrets().GetCanUnlockList().at(0);
  EXPECT_EQ(next->Sid, 201);
  EXPECT_FALSE(Turrets().CheckTurretCanUnlock(*next));
  const auto old = Me().GetCurrentMainTurret();
  // Level 5 of the main turret is what opens turret 201.
  old->SetLevel(5);
  EXPECT_TRUE(Turrets().CheckTurretCanUnlock(*next));

  Turrets().RefreshHalo(next->TurretStar());
  EXPECT_TRUE(Turrets().HaloDic.empty());
  for (int i = 0; i < 2; ++i) Me().CurretPlayerBase->TurretDic.At(1)->StarUp(false);
  // The turret has gained two stars, and the value is that of the latest alone, not the sum of
  // both.
  EXPECT_NEAR(Turrets().HaloDic.At(HaloTypeEnum::TurretBullet)->Value.Value, 1.44, 1e-5);

  old->StarUp(false);
  Me().AwardAdd(50001, 1);
  Me().SetCurretMainTurret(Turrets().MainTurretList.at(0));
  const auto main = Me().GetCurrentMainTurret();
  // The new main turret stands at the level 5 that the old one had reached. The old one loses its
  // place, shown by the index -1, and goes into the list in exchange.
  EXPECT_EQ(std::tuple(main->Sid, main->Level, main->StarLevel, old->Index), std::tuple(104, 5, 1, -1));
  EXPECT_THAT(Turrets().MainTurretList, ElementsAre(old));
}

// Shares a way to earn the reward of an advert without showing one.
class AdvertRewards : public NewPlayerFixture {
 protected:
  /// During a guide an advert is rewarded at once.
  static void Watch(AdvertisingType type, int times = 1) {
    GuideBehaviour::Instance()->CurrentGuideSid = 1001;
    for (int i = 0; i < times; ++i) Me().WatchAds(type);
  }
};

TEST_F(AdvertRewards, ABoostIsExtendedUpToItsCapAndEndsOnTheWallClock) {
  constexpr auto kType = AdvertisingType::AddCoinIncomeBuff;
  Watch(kType, 6);
  Watch(AdvertisingType::AutoAttackBuff);
  // Six adverts end at 9000 seconds, which are 150 minutes.
  EXPECT_EQ(Me().GetPlayerByAdvertisingType(kType)->RemainTime, 9000);
  Me().SetCoin(ToZVInt(100));
  Me().SetCoin(ToZVInt(100), true);
  // Only the second call counts the boost, so 100 + 2 * 100 makes 300.
  EXPECT_EQ(Me().Coin(), ToZVInt(300));

  Heard automaticEnded(EGameEvent::E_AutoAttackBuffRefresh);
  // These 12 minutes end the automatic attack and leave 150 - 12 = 138 minutes of the coin boost.
  WallClock::Move(720'000);
  Me().RefreshPlayerBuffDic();
  EXPECT_EQ(automaticEnded.Count, 1);
  EXPECT_EQ(Me().GetPlayerByAdvertisingType(kType)->RemainTimeString, "138:00");
  // Exactly the 138 minutes that were left, so a boost with no time remaining must be gone. The
  // unknown kind 42 below must not add one.
  WallClock::Move(8'280'000);
  Me().RefreshPlayerBuffDic();
  Me().GetAdRewardsByAdType(static_cast<AdvertisingType>(42));
  EXPECT_TRUE(Me().PlayerBuffDic.empty());
  EXPECT_EQ(Me().CoinIncomeAddPercent, 1);
}

TEST_F(AdvertRewards, EveryFifthWatchPaysDiamondsUntilTheDailyCap) {
  constexpr auto kType = AdvertisingType::AddAtkBuff;
  Watch(kType, 5);
  // The fifth advert queues a pop-up, and the diamonds are paid only when it grants them.
  Require(TakePopUp<GetAwardShowParameter>(), "the bonus").Payout.Grant();
  EXPECT_EQ(Me().Diamond(), 50);

  // Sets the day's count to its cap. The next five adverts then bring a toast instead of a pop-up,
  // and their count still starts again from 0.
  Me().SetADDiamondCount(kType, Player::TotalDiamondCount(kType));
  Watch(kType, 5);
  EXPECT_FALSE(TakePopUp<GetAwardShowParameter>());
  EXPECT_EQ(Me().GetAdsWatchCount(kType), 0);
  EXPECT_EQ(Toast(), Localization::Get("CanNotGetAward"));
}

TEST_F(AdvertRewards, TheExtraAwardCountRestartsOnceADay) {
  Me().RefreshExtraAwardCount();
  // The day changes between 13 and 14 hours after the start, so only the second step resets the
  // count. A clock set back by two days does not.
  for (const auto& [hours, left] : {std::pair(13, 5), {1, 0}, {1, 5}, {-48, 5}}) {
    // Set again in every step, so that a 0 can come only from the refresh that follows.
    Me().CurrentExtraAwardAdsWatchCount = 5;
    WallClock::Move(hours * DateTime::kMillisecondsPerHour);
    Me().RefreshExtraAwardCount();
    EXPECT_EQ(Me().CurrentExtraAwardAdsWatchCount, left);
  }
}

}  // namespace
}  // namespace game
