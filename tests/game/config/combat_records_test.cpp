/// The formulas of turrets, the base, monsters, heroes, stars and skills.
#include "game/config/common_manager.h"
#include "game/config/fixture.h"
#include "game/config/talent_buff.h"

namespace game {
namespace {

using namespace JsonClass;
using testing::ElementsAre;

/// An owner's stars, from `firstSid` on. Each asks for ten more levels than the one before.
std::string StarChain(int owner, int firstSid, int count, std::string_view columns) {
  std::string rows;
  for (int star = 1; star <= count; ++star) {
    const int sid = firstSid + star - 1;
    // The last row gets NextSid 0, which ends the chain in the table. Doubled braces print as
    // single ones.
    rows += Format("- {{Sid: {0}, NextSid: {1}, Type: {2}, StarLevel: {3}, Level: {4}, {5}}}\n", sid,
                   star < count ? sid + 1 : 0, owner, star, star * 10, std::string(columns));
  }
  return rows;
}

std::vector<int> StarLevels(const CommonManager::StarList& stars) {
  std::vector<int> levels;
  for (const auto& star : stars) levels.push_back(star->StarLevel);
  return levels;
}

// Replaces the shipped tables with a few small rows, so that the expected numbers below can be
// worked out by hand. The tests change rows, talents and settings freely, and SetUp loads the rows
// anew for each of them.
class CombatRecords : public testing::Test {
 protected:
  void SetUp() override {
    LoadOnly({
        {"Weapon", "[{Sid: 1, AttackType: 1, AttackCD: 2, Damage: 3, HitRadius: 4}]"},
        {"Turret", R"(
          - {Sid: 1, Kind: 4, Atk: 100, UpCoin: 10, UnLockLevel: 3, StarSid: 2001, AttackType: 1, Weapon: 1}
          - {Sid: 101, Kind: 3, Atk: 100, UpCoin: 10, UnLockLevel: 1, StarSid: 10101, AttackType: 1, Weapon: 1, UnlockIndex: 1}
          - {Sid: 301, Kind: 3, Atk: 100, UpCoin: 10, UnLockLevel: 3, NeedCoin: 100, AttackType: 2, UnlockIndex: 2})"},
        {"TurretUnlock", R"(
          - {Sid: 1, Position: 1, TurretSid: 101, MainLevel: 1}
          - {Sid: 2, Position: 5, TurretSid: 301, MainLevel: 1})"},
        {"Hero", R"(
          - {Sid: 7001, Atk: 100, Life: 100, StarBuff: 2, StarSid: 700101, UpgradeCost: 50, Weapon: 1}
          - {Sid: 7002, StarBuff: 2, StarSid: 700201})"},
        {"Star", StarChain(0, 2001, 10, "NeedResource: 20, MainAtk: 2") +
                     StarChain(101, 10101, 10, "NeedResource: 20, AmmoAtk: 2, HaloType: 1, Speed: 1, HitRadius: 0.5") +
                     StarChain(7001, 700101, 30, "NeedResource: 5, AmmoAtk: 2, Atk: 1.5") +
                     StarChain(7002, 700201, 30, "NeedResource: 0")},
        {"Monster", "[{Sid: 1, Type: 2, Atk: 100, Life: 1000}, {Sid: 2, Type: 3, Atk: 100}]"},
        {"Handbook", "[{Sid: 4, MonsterID: 1, Numbers: 10}]"},
        {"Skill", R"(
          - {Sid: 3001, Kind: 3001, NextSid: 3002, NeedChip: 10, WeaponSid: 1, Describe: '{0} {1}', DescribeParams: '1,0;7;4,202'}
          - {Sid: 3002, Kind: 3001, Level: 2, NeedChip: 3, ConsumeChip: 20, TargetType: '1,16'}
          - {Sid: 9, TargetType: '1,0', SubSkill: '5,6'})"},
        {"Chip", "[{Sid: 3001, Type: 2, TargetType: 3001}]"},
    });
    m_Player = Player::Instance();
    m_Common = GeneralManager::GetManager<CommonManager>();
    // The player's lists are built from the rows, so this has to come after LoadOnly, and the
    // base's turrets after the lists.
    m_Player->InitAllTurretList();
    m_Player->InitChipDic();
    Base().InitTestPlayerTurrets();
  }

  PlayerBase& Base() { return *m_Player->CurretPlayerBase; }
  static Turret& TurretRow(int sid) { return Tables::TurretSampleFactory.At(sid); }
  // SetCoin takes the change and not the new amount: from 56 to 200 it is given 144.
  void SetCoins(ZVInt coins) { m_Player->SetCoin(coins - m_Player->Coin(), true); }

  Player* m_Player = nullptr;
  CommonManager* m_Common = nullptr;
};

TEST_F(CombatRecords, TurretsGrowWithLevelRankAndTalent) {
  EXPECT_THAT(TurretRow(101).GetAtkByLevel(9), IsAbout(100 * std::pow(1.2, 8)));
  // Reaching level 10 brings a factor of 1.2 beyond the usual one per level, so the attack goes
  // from about 430 to 619.
  EXPECT_THAT(TurretRow(101).GetAtkByLevel(10), IsAbout(100 * std::pow(1.2, 10)));
  // The turret unlocked at level 3 costs 1.2 squared times its UpCoin. Row 1 has the same unlock
  // level but another Kind, and stays at 10.
  EXPECT_THAT(TurretRow(301).GetUpCoinByLevel(1), IsAbout(14.4));
  EXPECT_THAT(TurretRow(1).GetUpCoinByLevel(1), IsAbout(10));

  TalentLevel(TalentType::Strike) = 2;
  Base().StarLevel = 2;
  EXPECT_THAT(TurretRow(1).GetAtkByLevel(1), IsAbout(120));
  EXPECT_THAT(TurretRow(101).GetAtkByLevel(1), IsAbout(120));
  // The talent alone raises the other two rows to 120. This one also has its rank and the base's
  // stars on top: 120 x 1.44 x 4 = 691.2.
  EXPECT_THAT(TurretRow(301).GetAtkByLevel(1), IsAbout(120 * 1.44 * 4));
  EXPECT_THAT(TalentBuff::GetShowAddPercent(TalentType::Strike, 1), IsAbout(700));
}

TEST_F(CombatRecords, LevelsAreBoughtInBulkUpToTheNextStar) {
  int levels = 0;
  // Three levels cost 10 + 12 + 14.4.
  EXPECT_THAT(Base().GetUpgradeCountInfo(3, levels), IsAbout(36.4));
  // With 36.3 coins two levels, at 22, are the most one can pay for. The answer never falls below
  // 1 here, not even with no coins at all.
  for (const auto& [coins, affordable] : {std::pair{0.0, 1}, {10.0, 1}, {36.3, 2}, {36.5, 3}}) {
    SetCoins(ToZVInt(coins));
    Base().GetUpgradeCountInfo(Fightable::kAllAffordableLevels, levels);
    EXPECT_EQ(levels, affordable) << coins;
  }

  const ZVInt fortune(1, 3000);
  SetCoins(fortune);
  const ZVInt price = Base().GetUpgradeCountInfo(Fightable::kAllAffordableLevels, levels);
  // Another level would make the total about 1.2 times as high. If 1.21 times the price exceeds
  // the fortune, no affordable level was left out.
  EXPECT_TRUE(price <= fortune && price * 1.21 > fortune) << price.ToString();

  // The first star asks for level 10, so from level 5 no more than five levels are priced, however
  // many are asked for.
  TurretRow(101).SetLevel(5);
  for (const auto& [asked, priced] : {std::pair{3, 3}, {10, 5}, {Fightable::kAllAffordableLevels, 5}}) {
    TurretRow(101).GetUpgradeCountInfo(asked, levels);
    EXPECT_EQ(levels, priced);
  }
  TurretRow(301).GetUpgradeCountInfo(10, levels);  // It has no stars.
  EXPECT_EQ(levels, 10);
  // Free levels would set no limit on how many can be afforded, so the count has to fall back to
  // 1.
  Base().UpCoinWithLevel = ZVInt::Zero;
  EXPECT_EQ(Base().GetCanUpLevel(), 1);
}

TEST_F(CombatRecords, TheStartingTurretIsItsRowAndTakesStarsForCoins) {
  ASSERT_EQ(Base().TurretDic.size(), 2u);
  Turret& turret = *Base().TurretDic.At(1);
  // The dictionary holds the table's row itself, so a level set through either is seen by both.
  EXPECT_EQ(&turret, &TurretRow(101));
  turret.SetLevel(10);
  EXPECT_TRUE(turret.NeedStarUp());
  EXPECT_THAT(turret.StarUpCost(), IsAbout(20 * std::pow(1.2, 9)));

  // The star costs about 103.2, which leaves 96.8.
  SetCoins(ToZVInt(200));
  ASSERT_TRUE(turret.StarUp(true));
  EXPECT_THAT(m_Player->Coin(), IsAbout(200 - 20 * std::pow(1.2, 9)));
  EXPECT_EQ(turret.TurretStar()->Sid, 10101);
  EXPECT_FALSE(turret.NeedStarUp());
  // The star's columns show up one by one: AmmoAtk 2 doubles the attack, Speed 1 halves the
  // cooldown of 2, and HitRadius 0.5 turns 4 into 6.
  EXPECT_THAT(turret.AtkWithLevel, IsAbout(200 * std::pow(1.2, 10)));
  EXPECT_EQ(turret.AttackCDWithLevel, 1);
  EXPECT_EQ(turret.FirstWeapon()->RealHitRadius(), 6);

  // Passing false takes the star without its conditions: the next one asks for level 20, and the
  // turret is still at 10.
  ASSERT_TRUE(turret.StarUp(false));
  EXPECT_EQ(turret.TurretStar()->Sid, 10102);
}

TEST_F(CombatRecords, TheBaseGrowsWithItsTurretsAndKeepsItsShareOfLife) {
  SetCoins(ToZVInt(200));
  Base().UnlockTurret(Share(&TurretRow(301)));
  // NeedCoin is 100, but the price rises with the turret's rank to 144.
  EXPECT_THAT(m_Player->Coin(), IsAbout(56));
  EXPECT_EQ(Base().TurretDic.At(5)->Sid, 301);
  EXPECT_EQ(Base().UnLockFortCountWithLevel, 3);

  // Wounded to a quarter before the level changes, to show that the share is kept and not the
  // amount of life.
  Base().SetCurLife(Base().LifeWithLevel * 0.25);
  Base().SetLevel(3);
  // 0.288 + 0.1536 = 0.4416, with two turrets counted out of 18. Full life is then 441.6 and the
  // quarter 110.4.
  const double growth = 0.2 * 1.44 + 0.8 * 2 / 18 * std::pow(1.2, 3);
  EXPECT_THAT(Base().LifeWithLevel, IsAbout(1000 * growth));
  EXPECT_THAT(Base().CurLife(), IsAbout(250 * growth));
  EXPECT_THAT(Base().GetCommon(1.2f, 3), IsAbout(1.44 * growth));
  EXPECT_TRUE(Base().Clone()->TurretDic.empty());
}

TEST_F(CombatRecords, ATalentThatTheTableLacksGivesNothingAndIsLogged) {
  // The levels are raised first, so the neutral results cannot come from talents that were never
  // trained.
  TalentLevel(TalentType::Firepower) = 3;
  TalentLevel(TalentType::Weakness) = 3;
  for (const TalentType type : {TalentType::Firepower, TalentType::Weakness}) {
    Tables::TalentSampleFactory.SampleMap.erase(static_cast<int>(type));
    // A fresh capture for each talent, so the message of the first cannot stand in for the second.
    const Log::Capture log;
    EXPECT_THAT(TalentBuff::GetTalentAddition(type), IsAbout(1));
    EXPECT_THAT(TalentBuff::GetShowAddPercent(type, 1), IsAbout(0));
    EXPECT_TRUE(log.Contains("has no row")) << log.Text;
  }
  EXPECT_THAT(TurretRow(101).GetAtkByLevel(1), IsAbout(100));
}

TEST_F(CombatRecords, MonstersGrowInBlocksOfFiveAndBossesHaveTheirOwnTalents) {
  Setting::Instance()->LevelDifficultyCoefficient1 = 3;
  const Monster& elite = Tables::MonsterSampleFactory.At(1);
  // Within a block each level adds a factor of 1.2, starting from 100 / 1.2. Level 6 opens the
  // next block at three times the value of level 1, 83.333 x 3 = 250, and not at 1.2 times level
  // 5.
  for (const auto& [level, attack] : {std::pair{1, 83.333}, {2, 100}, {5, 172.8}, {6, 250}, {7, 300}}) {
    EXPECT_THAT(elite.GetAtkByLevel(level), IsAbout(attack));
  }
  TalentLevel(TalentType::BossWeakness) = 2;
  TalentLevel(TalentType::Fragility) = 1;
  EXPECT_THAT(elite.GetAtkByLevel(2), IsAbout(100));
  EXPECT_THAT(elite.GetLifeByLevel(2), IsAbout(500));
  // The boss's attack is quartered by its own talent, which has left the elite's at 100. The
  // elite's life was halved by the other one.
  EXPECT_THAT(Tables::MonsterSampleFactory.At(2).GetAtkByLevel(2), IsAbout(25));
}

TEST_F(CombatRecords, KillsEarnResearchLevels) {
  Setting::Instance()->HandbookDamageRatio = 1.25f;
  Setting::Instance()->HandbookCountRatio = 2;
  Handbook& page = *m_Common->GetHandbookSid(&Tables::MonsterSampleFactory.At(1));
  // The first level takes 10 kills and the second twice as many. Of 15 kills, 5 remain towards 20,
  // which is the 0.25 below.
  for (int kill = 0; kill < 15; ++kill) page.ChangeHandbook();
  EXPECT_EQ(page.ResearchLevel(), 1);
  EXPECT_FLOAT_EQ(page.NumberPercent(), 0.25f);
  EXPECT_THAT(page.GetDamageReduce(), IsAbout(0.8));
  // A monster without a handbook row yields null, so callers have to check.
  EXPECT_FALSE(m_Common->GetHandbookSid(&Tables::MonsterSampleFactory.At(2)));
}

TEST_F(CombatRecords, AHeroBeginsBeforeItsFirstStar) {
  Hero& hero = Tables::HeroSampleFactory.At(7001);
  // 100 x (0.2 + 0.064) = 26.4.
  const double atPar = 100 * (0.2 + 0.8 / 18 * 1.44);
  EXPECT_THAT(hero.GetAtkByLevel(1), IsAbout(atPar));
  EXPECT_THAT(hero.GetLifeByLevel(1), IsAbout(atPar / 2));
  EXPECT_THAT(hero.GetUpCoinByLevel(3), IsAbout(72));

  std::vector<int> stars;
  for (int i = 0; i < 3; ++i) {
    hero.StarUp();
    stars.push_back(hero.Star()->Sid);
  }
  // The first step leads to a star with Sid 0 that stands before the table's first row.
  EXPECT_THAT(stars, ElementsAre(0, 700101, 700102));
  // Two stars with AmmoAtk 2 have been taken, yet the attack is doubled once: the bonuses do not
  // multiply up.
  EXPECT_THAT(hero.AtkWithLevel, IsAbout(atPar * 2));
}

TEST_F(CombatRecords, StarsGoOnPastTheTable) {
  // Once the last row knows its successor, copies of it must not lead back there.
  EXPECT_EQ(Tables::StarSampleFactory.At(10110).Next()->StarLevel, 11);
  const auto side = Star::GetStarByStarLevel(101, 12);
  // Comparing handles shows that a generated star is kept and handed out again, not built for each
  // request.
  EXPECT_EQ(side, Star::GetStarByStarLevel(101, 12));
  EXPECT_EQ(side->Next()->StarLevel, 13);
  EXPECT_EQ(side->Level, 700);
  EXPECT_EQ(side->Tips, "Star_Tips_31");
  // Two steps past the last row, each adding a factor of 1.2. The base's stars grow by 1.1 a step
  // instead, hence 1.21 further down.
  EXPECT_THAT(side->BulletAtkPercent, IsAbout(2 * 1.44));
  EXPECT_THAT(side->MainAtkPercent, IsAbout(1.2));

  // The base's turret has Sid 1, but its stars are stored under owner 0.
  EXPECT_EQ(Star::GetStarByStarLevel(1, 3)->Sid, 2003);
  EXPECT_EQ(Star::GetStarByStarLevel(1, 12)->Level, 450);
  EXPECT_THAT(Star::GetStarByStarLevel(1, 12)->MainAtkPercent, IsAbout(2 * 1.21));

  const Hero& hero = Tables::HeroSampleFactory.At(7001);
  // Past a hero's table some stars carry no bonus. Star 34 has grown by 1.5 twice, not four times.
  EXPECT_TRUE(hero.GetHeroStarByStarLevel(33)->NoAddditon);
  EXPECT_EQ(hero.GetHeroStarByStarLevel(34)->HaloType, "1");
  EXPECT_THAT(hero.GetHeroStarByStarLevel(34)->BulletAtkPercent, IsAbout(2 * 2.25));
  EXPECT_EQ(hero.GetHeroStarByStarLevel(35)->CurConsumeChip(), 25);
}

TEST_F(CombatRecords, SearchesAlongTheStarsEnd) {
  Setting::Instance()->StarAttributeRowCount = 3;
  // Twice as far as the table goes, so the rows on either side of the turret's star are generated.
  TurretRow(101).StarLevel = 20;
  EXPECT_THAT(StarLevels(m_Common->GetTurretFeatureList(TurretRow(101))), ElementsAre(17, 18, 19));
  EXPECT_THAT(StarLevels(m_Common->GetTurretFeatureList(TurretRow(101), 1)), ElementsAre(19, 20, 21));
  // The odd stars between these have nothing to show and are skipped.
  EXPECT_THAT(StarLevels(m_Common->GetHeroFeatureList(Tables::HeroSampleFactory.At(7001))), ElementsAre(32, 34, 36));

  const Hero& featureless = Tables::HeroSampleFactory.At(7002);
  // No star of this hero has a bonus. As stars can be generated without end, the search has to
  // give up by itself.
  EXPECT_TRUE(m_Common->GetHeroFeatureList(featureless).empty());
  // Its star needs nothing, so the progress counts as complete instead of dividing by zero.
  EXPECT_EQ(featureless.Star()->UpgradeProgressValue(), 1);
}

TEST_F(CombatRecords, SkillsGoOnPastTheTable) {
  Skill& last = Tables::SkillSampleFactory.At(3002);
  // The last row has no NextSid, yet its Kind goes on in generated levels.
  EXPECT_EQ(last.NextSkill()->Level, 3);
  const auto generated = Skill::GetSkillByLevel(3001, 95);
  EXPECT_EQ(generated->NextSkill()->Level, 96);
  EXPECT_EQ(generated->CurConsumeChip(), 35);
  EXPECT_EQ(last.GetTargetType(), SkillTargetType::Monster | SkillTargetType::Boss);

  const Skill& lone = Tables::SkillSampleFactory.At(9);
  EXPECT_EQ(lone.UpgradeProgressText(), "Max");
  // A 0 in the target list stands for all targets, whatever else is listed.
  EXPECT_EQ(lone.GetTargetType(), SkillTargetType::All);
}

TEST_F(CombatRecords, ASkillShowsItsProgressAndItsNumbersWithoutTheBoost) {
  Skill& skill = Tables::SkillSampleFactory.At(3001);
  Tables::ChipSampleFactory.At(3001).PlayerOwnCount = 4;
  EXPECT_EQ(skill.UpgradeProgressText(), "4/10");
  skill.IsLocked = false;
  // Once unlocked, the skill measures its chips against the next row's NeedChip of 3, so the count
  // may exceed the goal.
  EXPECT_EQ(skill.UpgradeProgressText(), "4/3");

  // Counted in, this boost would double both numbers in the text.
  m_Player->AtkAddPercent = 2;
  EXPECT_EQ(skill.GetInstruction(), "79 53");  // 3 x 100 and 202, both times the base's 0.264.
}

}  // namespace
}  // namespace game
