/// Levels, missions, supply drops and events.
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/core/setting.h"
#include "game/core/tool_kit.h"
#include "game/player/player_fixture.h"
#include "game/player/services/activity_manager.h"
#include "game/player/services/mission_manager.h"
#include "game/player/services/paradrop_singleton.h"
#include "game/ui/screens/battle/rewards/get_award.h"
#include "support/support.h"

namespace game {
namespace {

using JsonClass::Mission;
using enum MissionFinishType;
using enum MissionTargetType;

using Progress = NewPlayerFixture;

TEST_F(Progress, ALossGivesOneRetryAndThenStepsBackButNeverOntoABoss) {
  Levels().SetCurretPVE(10);
  // CoinAddSpeed divides by this time, which is why the expected speed below ends in a division by
  // 20.
  Me().LastLevelTime = 20;
  // The rows share one player and run in order. Losing on 12 first offers 12 again, losing there
  // once more steps back to 11, and a further loss stays on 11. Winning level 5 offers 6, and a
  // loss on 1 has nothing lower to offer.
  const struct {
    bool Win;
    int Played, Next;
  } battles[] = {{true, 10, 11},  {true, 11, 12}, {false, 12, 12}, {false, 12, 11},
                 {false, 11, 11}, {true, 5, 6},   {false, 1, 1}};
  for (const auto& battle : battles) EXPECT_EQ(Levels().GetNextLevel(battle.Win, battle.Played)->Sid, battle.Next);
  // Replaying levels 5 and 1 does not lower the progress, which stays at the highest level
  // reached.
  EXPECT_EQ(Levels().PVESid, 12);
  // The speed comes from level 11, one below the progress of 12, and not from the levels played
  // last.
  const ZVInt reward = SampleFactory::PVESampleFactory.At(11).AwardCoin *
                       ZVInt::GetValue(10, Setting::Instance()->MonsterCoinDropCoefficient);
  EXPECT_EQ(Me().CoinAddSpeed(), reward / 20);

  EXPECT_EQ(Levels().BossAwardState, BossAwardStateEnum::CanGet);
  // Level 10 was won in the first row, and its award waited through the later battles. Winning it
  // again, with the progress already at 12, offers none.
  Levels().GetNextLevel(true, 10);
  EXPECT_EQ(Levels().BossAwardState, BossAwardStateEnum::None);
}

class Missions : public NewPlayerFixture {
 protected:
  Missions() {
    ToolKit::CheckIsOtherDay();
    Levels().SetCurretPVE(50);
    // The set-up is repeated on purpose: if InitAll listed a row a second time, TimesShown would
    // give 2 where the tests expect 1.
    for (int i = 0; i < 2; ++i) m_Missions.InitAll();
  }

  static Mission& Row(int sid) { return SampleFactory::MissionSampleFactory.At(sid); }
  int TimesShown(int sid) const { return std::ranges::count(m_Missions.AchieveMissions, sid, &Mission::Sid); }

  MissionManager& m_Missions = *MissionManager::Instance();
};

TEST_F(Missions, EachKindOfTargetCountsInItsOwnWay) {
  // The counts build up from row to row. LevelCount starts from level 50, where the fixture puts
  // the player: 50 gives 1, 52 gives 3, and 40 takes nothing back. ReachLevel holds the latest
  // number, even when it falls from 15 to 2. Mission 1201 wants kills of kind 2, while 102 takes
  // either kind and so stands at 3 after three reports.
  const struct {
    MissionTargetType Target;
    int Parameter, Number, Mission, Count;
  } reports[] = {
      {LevelCount, 0, 50, 101, 1},      {LevelCount, 0, 52, 101, 3},     {LevelCount, 0, 40, 101, 3},
      {ReachLevel, 0, 15, 1001, 15},    {ReachLevel, 0, 2, 1001, 2},     {KindMonsterKill, 1, 1, 1201, 0},
      {KindMonsterKill, 2, 1, 1201, 1}, {KindMonsterKill, 1, 1, 102, 3}, {UnlockTurret, 301, 1, 9003, 0},
      {UnlockTurret, 201, 1, 9003, 1},
  };
  for (const auto& report : reports) {
    MissionManager::Report(report.Target, report.Parameter, report.Number);
    EXPECT_EQ(Row(report.Mission).Param, report.Count) << report.Mission;
  }
  EXPECT_EQ(Row(9003).MissionState(), Finish);
  EXPECT_EQ(Row(109).Param, 0) << "main tasks do not count as daily ones";
}

TEST_F(Missions, AReportThatFinishesSeveralCountsOnceForEach) {
  EXPECT_FALSE(m_Missions.CheckFinishMission());
  MissionManager::Report(KindMonsterKill, 3, 600);
  for (const int sid : {102, 103, 1101, 1102, 1301}) EXPECT_EQ(Row(sid).Param, 600) << sid;
  // One report finishes both 102 and 103, and 109 counts each of them, so it holds 2 and not 1.
  EXPECT_EQ(Row(109).Param, 2);
  EXPECT_EQ(m_Missions.TodayMissions.at(1)->Sid, 103);
  EXPECT_TRUE(m_Missions.CheckFinishMission());

  // Both rows hold 600 kills, but a chain shows one row at a time: 1102 appears once the award of
  // 1101 has been taken.
  EXPECT_EQ(std::pair(TimesShown(1101), TimesShown(1102)), std::pair(1, 0));
  Row(1101).SetMissionState(GotAward);
  EXPECT_EQ(std::pair(TimesShown(1101), TimesShown(1102)), std::pair(0, 1));
  Mission* last = &Row(1101);
  // The walk ends on the row without a Next. That row stays listed, so a completed chain does not
  // vanish.
  for (; last->Next; last = last->Next) m_Missions.SetTrueMissionState(last->Next->Sid);
  EXPECT_EQ(TimesShown(last->Sid), 1);
}

TEST_F(Missions, DailyTasksStartAgainAtMidnight) {
  MissionManager::Report(SkillRelease, 10);
  WallClock::Move(14 * DateTime::kMillisecondsPerHour);
  // The loop has to run for the day change to take effect. The same report fed 105 and 1601, but
  // only the daily 105 falls back to 0.
  Loop::RunSeconds(3);
  EXPECT_EQ(std::tuple(Row(105).MissionState(), Row(105).Param, Me().DailyTaskDay), std::tuple(NotFinish, 0, 1));
  EXPECT_EQ(Row(1601).Param, 10);
}

class SupplyDrops : public NewPlayerFixture {
 protected:
  SupplyDrops() {
    support::AddAsset("templates/ParadropObj.yaml", "{}");
    support::AddAsset("templates/UIParadrop.yaml", "{RectTransform: {}, HPAdapter: {}, Button: {}}");
    BattleSceneBehaviour::Instance()->CurPVEData = SampleFactory::PVESampleFactory.GetInstance(14);
    // A two-second interval keeps the waits short: 1.8 seconds after the click is still inside it,
    // and 2.2 seconds is past it.
    Setting::Instance()->ParadropInterval = 2;
  }

  ParadropSingleton& m_Drops = *ParadropSingleton::Instance();
};

TEST_F(SupplyDrops, TheFirstCrateIsFixedAndTheNextWaitsForItsCountdown) {
  m_Drops.StartCreate();
  Loop::RunFrames(3);
  EXPECT_EQ(m_Drops.DropObj()->Position(), Vector3(24, 100, 6));
  m_Drops.OnClick();
  EXPECT_EQ(Require(TakePopUp<GetAwardShowParameter>(), "a free award").Reason, DiamondChangeReason::Paradrop);
  Loop::RunSeconds(1.8f);
  EXPECT_FALSE(m_Drops.HaveDropObj());
  Loop::RunSeconds(0.4f);
  EXPECT_EQ(m_Drops.ParaIndex, 2);
}

TEST_F(SupplyDrops, NoCrateComesAtOnceAfterARestartAndNoneIsLeftBehind) {
  // An index above 0 stands for a player who has already had a crate, so StartCreate begins with
  // the countdown instead of the fixed first crate.
  m_Drops.ParaIndex = 1;
  m_Drops.StartCreate();
  EXPECT_FALSE(m_Drops.HaveDropObj());

  m_Drops.CreateObj();
  m_Drops.GetAward();  // With nothing drawn, and while it is still loading.
  Loop::RunFrames(3);
  // A load that completes after the award was taken must not leave its object in the scene.
  EXPECT_FALSE(m_Drops.HaveDropObj() || SceneObject::Find("ParadropObj"));
  EXPECT_TRUE(m_Drops.CountDown.IsRunning());
}

TEST_F(SupplyDrops, ListedCratesHaveTheirTypeAndCappedKindsRunOut) {
  m_Drops.InitDic();
  std::map<int, int> drawn;
  for (int number = 1; number <= 400; ++number) {
    m_Drops.CreateObj();
    m_Drops.CreateAward();
    ++drawn[m_Drops.CurParadropSid];
    // The condition tests the third crate alone, since its first half is true for the other
    // numbers.
    EXPECT_TRUE(number != 3 || m_Drops.CurParadropSid == 1004);
    m_Drops.DestroyObj();
  }
  for (const int capped : {1002, 1004, 1005, 1006}) EXPECT_EQ(drawn[capped], 4) << capped;
  // The draw is random, so the share has a margin: 0.66 of 400 is 264, and 224 to 304 passes.
  EXPECT_NEAR(drawn[1003], 400 * 0.66, 40);
}

TEST_F(Progress, AnEventPaysForItsMonstersUpToTheirLimit) {
  ActivityManager& events = *GeneralManager::GetManager<ActivityManager>();
  JsonClass::Activity& event = SampleFactory::ActivitySampleFactory.At(1);
  events.CurrentActivities = {1};
  EXPECT_FALSE(events.HaveActivityByType(ActivityType::NewYear));
  // Being listed as current is not enough; the event opens for the player with the level.
  Levels().SetCurretPVE(26);
  EXPECT_TRUE(events.HaveActivityByType(ActivityType::NewYear));

  event.IsHaveMonster = true;
  event.AwardStr = "30101,3,1:20002,2,1";
  // The five extra calls must pay nothing. With a limit of 10, 15 calls would give 30 of item
  // 30101 and 20 diamonds.
  for (int i = 0; i < event.MaxMonsterCount + 5; ++i) events.GetActivityMonsterAward(1);
  EXPECT_EQ(Owned(30101), 3 * event.MaxMonsterCount);
  EXPECT_EQ(Me().Diamond(), 2 * event.MaxMonsterCount);

  Me().AwardAdd(50001, 1);
  events.CheckBigPresentGot();
  EXPECT_EQ(SampleFactory::MissionSampleFactory.At(5007).AwardDic, (AwardCounts{{kDiamonds, 500}}));
  EXPECT_EQ(SampleFactory::MissionSampleFactory.At(5101).FirstAwardSid, 40001);
}

}  // namespace
}  // namespace game
