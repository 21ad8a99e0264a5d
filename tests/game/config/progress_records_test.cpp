/// Waves, chapters, missions, the shop's hours, events and the talent draw.
#include "game/app/online/server_exchange_manager.h"
#include "game/config/common_manager.h"
#include "game/config/fixture.h"
#include "game/player/services/pve_manager.h"

namespace game {
namespace {

using namespace JsonClass;
using testing::ElementsAre;
using testing::Pair;

constexpr std::int64_t kHour = DateTime::kMillisecondsPerHour;

TEST(Waves, AreReadEntryByEntryAndStandOnRings) {
  // Entries are split by semicolons and their fields by bars. The first gives 1 + 7 = 8 monsters,
  // the empty one is passed over in silence, and the broken one is logged. The last pairs one kind
  // with two counts: it stays in NPCArray, but adds nothing to the total and does not unlock 103.
  LoadOnly({{"Monster", "[{Sid: 101}, {Sid: 102}, {Sid: 103}]"},
            {"PVE", "[{Sid: 1, NPC: '5|0,0,10|101,102|1,7;;9|broken;7|0,0,0|103|1,2'}]"}});
  const auto level = Tables::PVESampleFactory.GetInstance(1);
  const Log::Capture log;
  level->BattleInit();
  EXPECT_TRUE(log.Contains("9|broken"));
  EXPECT_EQ(log.Errors, 1);
  ASSERT_EQ(level->NPCArray.size(), 2u);
  EXPECT_EQ(level->TotalMonsterCount, 8);
  EXPECT_TRUE(Tables::MonsterSampleFactory.At(102).IsUnlocked);
  EXPECT_FALSE(Tables::MonsterSampleFactory.At(103).IsUnlocked);

  const NPC& entry = *level->NPCArray.front();
  EXPECT_EQ(entry.InitTime, 5);
  // Index 0 is the centre, 6 lies at radius 3, and 7 already at radius 6, so the first ring ends
  // with 6. Index 7 stands at 30 degrees, with offsets 6 * cos 30 = 5.196 and 6 * sin 30 = 3, and
  // 18 is back on the x axis at the same radius.
  const std::pair<int, Vector3> places[] = {{0, {0, 0, 10}}, {6, {3, 0, 10}}, {7, {5.196f, 0, 13}}, {18, {6, 0, 10}}};
  for (const auto& [index, place] : places) EXPECT_LT(glm::distance(entry.GetPlace(index), place), 0.01f) << index;
}

TEST(Chapter, KnowsWhereThePlayerStands) {
  support::LoadTables();
  // The columns are the current level, the chapter asked, and the index expected. Level 51 appears
  // twice: chapter 2, already passed, stays at its last index 30, while chapter 3 begins at 1.
  // Level 2002 lies past the table's end and is the second of chapter 42.
  const std::array<int, 3> cases[] = {{20, 1, 20}, {21, 2, 1}, {51, 2, 30}, {51, 3, 1}, {100, 3, 50}, {2002, 42, 2}};
  for (const auto& [level, chapter, index] : cases) {
    GeneralManager::GetManager<PVEManager>()->CurrentPVE = Tables::PVESampleFactory.Get(level);
    EXPECT_EQ(Tables::ChapterSampleFactory.At(chapter).CurIndex(), index) << level;
  }
}

TEST(CommonManager, SignInDaysRepeatAndTheLastTalentPriceHolds) {
  support::ReplaceTable("TalentCount", "[{Sid: 1, Cost: 5}, {Sid: 2, Cost: 8}]");
  support::LoadTables();
  const CommonManager& common = *GeneralManager::GetManager<CommonManager>();
  // The row is week * 7 + day, so week 10 gives 10 * 7 + 7 = 77. Weeks 24 and 25 give the rows of
  // weeks 9 and 10, fifteen weeks earlier.
  for (const auto& [week, row] : {std::pair{0, 7}, {10, 77}, {24, 70}, {25, 77}}) {
    Player::Instance()->SignedWeek = week;
    EXPECT_EQ(common.GetSign(7)->Sid, row);
  }
  // The argument counts from zero while Sid counts from one, so 0 reads the row with Sid 1. A
  // count past the table takes the last row's price.
  EXPECT_EQ(common.GetTalentCountCost(0), 5);
  EXPECT_EQ(common.GetTalentCountCost(999), 8);
}

TEST(Mission, ReadsItsLists) {
  // In Needs the last number is the amount and those before it are types. In Awards the empty part
  // and the lone 9 are dropped, and the second entry for 2 replaces 100 with 50.
  LoadOnly({{"Mission",
             "[{Sid: 1, Needs: '4,7,100', Awards: '2,100;1,5;;2,50;9', LimitTime: '1,2'},"
             " {Sid: 2, Type: 3}, {Sid: 3, Type: 7, Needs: '5'}]"}});
  // A main task cannot do without its needs; a family the game does not know has none to read.
  EXPECT_EQ(Tables::MissionSampleFactory.Get(2), nullptr);
  ASSERT_NE(Tables::MissionSampleFactory.Get(3), nullptr);
  EXPECT_EQ(Tables::MissionSampleFactory.At(3).NeedNum, 0);
  const Mission& mission = Tables::MissionSampleFactory.At(1);
  EXPECT_THAT(mission.NeedType, ElementsAre(4, 7));
  EXPECT_EQ(mission.NeedNum, 100);
  // The dictionary keeps the order of first appearance, so 2 stays ahead of 1 even after its count
  // is overwritten.
  EXPECT_THAT(std::vector(mission.AwardDic.begin(), mission.AwardDic.end()), ElementsAre(Pair(2, 50), Pair(1, 5)));
  EXPECT_EQ(mission.FirstAwardSid, 2);
  // LimitTime '1,2' is one day and two hours: 26 * 3,600,000 ms.
  EXPECT_EQ(mission.LimitMilliSeconds(), 93'600'000);
}

TEST(Mission, AnExchangeTakesItsItemsUntilItIsUsedUp) {
  LoadOnly({{"Awards", "[{Sid: 30001, Type: 8}]"},
            {"Mission", "[{Sid: 1, Type: 2, OpenDay: 3, MaxTime: 2, Needs: '30001,4'}]"}});
  Mission& exchange = Tables::MissionSampleFactory.At(1);
  Awards& parts = Tables::AwardsSampleFactory.At(30001);
  parts.SetPlayerOwnCount(7);
  // The argument is the day. Day 2 comes before OpenDay 3, so the mission is closed although the 7
  // parts would cover the 4 needed.
  EXPECT_EQ(exchange.GetFinishType(2), MissionFinishType::NotOpen);
  EXPECT_EQ(exchange.GetFinishType(3), MissionFinishType::Finish);

  // RefreshRemain carries out one exchange: 7 - 4 leaves 3, too few for another.
  exchange.RefreshRemain();
  EXPECT_EQ(parts.PlayerOwnCount(), 3);
  EXPECT_EQ(exchange.GetFinishType(3), MissionFinishType::NotFinish);

  parts.SetPlayerOwnCount(4);
  exchange.RefreshRemain();
  // This was the second exchange and MaxTime is 2, so the mission counts as taken instead of
  // merely lacking parts.
  EXPECT_EQ(exchange.GetFinishType(3), MissionFinishType::GotAward);
}

// The tests' clock begins at 10:00.
TEST(Box, CatchesUpOneRefreshHourAtATime) {
  // The refresh hours are out of order on purpose: they must be handled as 0, 8, 20.
  LoadOnly({{"Awards", "[{Sid: 30001, Type: 8}]"},
            {"Box", "[{Sid: 1, IsRandom: true, Times: 2, HourIntervalStr: '0,20,8', AwardStr: '30001,6,1'}]"}});
  Box& goods = Tables::BoxSampleFactory.At(1);
  const std::int64_t midnight = WallClock::UniversalMs() - DateTime::Now().TimeOfDay();
  // The last refresh was at 19:00 yesterday. The first call goes to hour 0 of today, passing over
  // yesterday's 20:00, and the second to hour 8.
  goods.LastRefreshTime = midnight - 5 * kHour;

  bool needSave = false;
  for (const int hour : {0, 8}) {
    goods.Refresh(needSave);
    EXPECT_TRUE(needSave);
    // The time stored is that of the refresh hour plus one second, not the moment of the call.
    EXPECT_EQ(goods.LastRefreshTime, midnight + hour * kHour + 1000);
  }
  EXPECT_THAT((std::array{goods.AwardSid, goods.Count, goods.RemainCount}), ElementsAre(30001, 6, 2));
  goods.Refresh(needSave);
  // The loop left needSave true, so this also shows that Refresh clears the flag when nothing is
  // due.
  EXPECT_FALSE(needSave);
  EXPECT_EQ(goods.GetNextRefreshTime(), midnight + 20 * kHour);
  // It is now 21:00, past the day's last refresh hour, so the next one is hour 0 of tomorrow.
  WallClock::Move(11 * kHour);
  EXPECT_EQ(goods.GetNextRefreshTime(), midnight + 24 * kHour);
}

TEST(Box, CountsItsCooldownDown) {
  LoadOnly({{"Box", "[{Sid: 1, Type: 2, Time: 60}]"}});
  Box& box = Tables::BoxSampleFactory.At(1);
  // Ten of the 60 seconds have passed, which leaves the 50 in the tip. The move below takes the
  // box past its cooldown, and the tip becomes empty.
  box.LastBuyTime = WallClock::UniversalMs() - 10'000;
  EXPECT_THAT(box.GetTip(), testing::HasSubstr("00:00:50"));
  WallClock::Move(60'000);
  EXPECT_EQ(box.GetTip(), "");
}

TEST(Activity, ItsMonsterComesOnceInFiveLevelsUpToTheDailyCap) {
  LoadOnly({{"Activity", "[{Sid: 1, NPC: wave, MaxMonsterCount: 2}]"},
            {"SubActivity", "[{Sid: 1, ActivitySid: 1, Day: 2}]"}});
  Activity& event = Tables::ActivitySampleFactory.At(1);
  event.EndTime = 100 * kHour;
  // The end of the event is judged by this server time and the daily cap by WallClock, so the two
  // are moved separately below.
  ServerExchangeManager::Instance()->LastCheckTime = 50 * kHour;
  EXPECT_EQ(Tables::SubActivitySampleFactory.At(1).CurDay(), 1);

  // Walks five levels and reports a birth whenever a wave is offered. SetMonsterBorn must follow,
  // since it is what closes the rest of the block and counts towards the cap.
  const auto monstersInBlock = [&](int first) {
    int count = 0;
    for (int level = first; level < first + 5; ++level) {
      if (event.GetActivityNPC(level).empty()) continue;
      event.SetMonsterBorn();
      ++count;
    }
    return count;
  };
  // The calls share the event's state, and a braced list evaluates them from left to right. The
  // first two blocks use up the cap of 2, so the third gets none until the day changes.
  EXPECT_THAT((std::array{monstersInBlock(20), monstersInBlock(25), monstersInBlock(30)}), ElementsAre(1, 1, 0));
  WallClock::Move(24 * kHour);
  EXPECT_EQ(monstersInBlock(35), 1);
  ServerExchangeManager::Instance()->LastCheckTime = 101 * kHour;
  EXPECT_EQ(monstersInBlock(40), 0);
}

TEST(Talent, TheDrawFavoursThoseThatLagWithinTheirQuality) {
  LoadOnly({});
  // LoadOnly gives the talents a weight of 10. With one talent far ahead, talent 4 drops to 3,
  // talent 1 gains a quarter, and talent 5 keeps its 10.
  TalentLevel(TalentType::Strike) = 15;
  EXPECT_FLOAT_EQ(Tables::TalentSampleFactory.At(4).CurWeight(), 3);
  EXPECT_FLOAT_EQ(Tables::TalentSampleFactory.At(1).CurWeight(), 12.5f);
  EXPECT_FLOAT_EQ(Tables::TalentSampleFactory.At(5).CurWeight(), 10);
}

}  // namespace
}  // namespace game
