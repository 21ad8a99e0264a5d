/// Saving, loading and migration. Every run of the game is a process of its own, on the real preference store.
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

#include "engine/platform/preferences.h"
#include "game/app/online/http_client.h"
#include "game/app/online/login_manager.h"
#include "game/app/online/unsent_claims.h"
#include "game/config/common_manager.h"
#include "game/core/common_define.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/player_buff.h"
#include "game/player/player_fixture.h"
#include "game/player/save/saved_time.h"
#include "game/player/save/zv_save_data.h"
#include "game/player/services/paradrop_singleton.h"
#include "game/ui/screens/battle/rewards/award.h"
#include "game/ui/screens/battle/rewards/offline_reward.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

using ZV::ZVSaveData;

const std::string kUser = "u1";
// Where the text of a damaged save is kept. The number at the end goes up when the key is already
// taken.
const std::string kSideKey = "u1.damaged.1";
constexpr std::int64_t kHour = DateTime::kMillisecondsPerHour;
constexpr int kAdvancedChips = 20005;

// Each run is a forked child, so whatever it changes in memory, the clock and the sample tables
// included, is gone afterwards. Only the preference file carries over, which is why tests pass
// values between runs through ToolKit::SetString. Captured variables can be read in a run but not
// changed for the parent.
class Save : public PlayerFixture {
 protected:
  /// The process ends without quitting, as if it were killed.
  void InRun(const std::function<void()>& run) {
    // Text still in the buffers would be copied by the fork and printed a second time by the
    // child.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      // A hung run is ended by the alarm signal, which waitpid reports as a status other than 0.
      alarm(60);
      // The store is opened after the fork, because an SQLite connection must not be carried from
      // one process into another.
      Preferences::Instance().Open(m_Folder / "prefs.sqlite");
      // The child inherits failures already recorded in the parent. Remembering them lets the exit
      // code report only those that this run added.
      const bool wasSound = !HasFailure();
      // An exception that got out of the child would unwind into the test runner there, and two
      // processes would go on with the tests.
      EXPECT_NO_THROW(run()) << m_Log.Text;
      std::fflush(nullptr);
      // Leaves without destructors or exit handlers, so the game gets no chance to save and the
      // child does not clean up the fixture that the parent still uses. It does not flush either,
      // hence the call before it.
      _exit(wasSound && HasFailure());
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the run failed, crashed or hung";
  }

  /// As far as the first battle, from which on the game saves.
  static Player& Start() {
    Player& player = support::StartPlayer(kUser);
    // Until the time away has been looked at, SavePlayerData leaves the stored record alone, so
    // tests that save need this call first.
    player.GetOfflineAward(player.LastOffLineTime);
    return player;
  }

  // Leaves the saved record under "original" and the fight power as text under "power", for later
  // runs to compare with. The values set here differ from those of a new day, so a field that is
  // lost or reset shows up.
  void PlayToMidGame() {
    InRun([] {
      Start();
      support::AdvancePlayer(120);
      Levels().DefeatCount = 3;
      Me().GoodsRefreshCount = 2;
      Me().SignNumber = 7;
      Me().SetFirstADDiamondTime(AdvertisingType::AddAtkBuff, ToolKit::GetCurretTimeStamp());
      Me().SetADDiamondCount(AdvertisingType::AddAtkBuff, 2);
      ParadropSingleton& drops = *ParadropSingleton::Instance();
      drops.CanDrop = true;
      drops.ParaIndex = 4;
      drops.FirstPara = WallClock::UniversalMs();
      Me().SavePlayerData(false);
      ToolKit::SetString("original", Stored());
      ToolKit::SetString("power", ToolKit::ConvertToK(ToolKit::GetTotalFightPower()));
    });
  }

  /// A mid-game player without coins, back after 20 hours, with a box's cards shown, a boss award waiting and a diamond
  /// report on its way. Answers how many parts the player held before the cards.
  static int OweSomethingOfEachKind() {
    Put([] {
      ZVSaveData poor = Original();
      // With no coins at the start, the later balance is exactly what was paid for the time away.
      poor.Coin = ZVInt::Zero;
      return poor;
    }());
    WallClock::Move(20 * kHour);
    Start().SavePlayerData(false);
    // Counted before the cards open, so callers can expect exactly three more once the cards are
    // granted.
    const int parts = Owned(kParts);
    UIManager::Instance()->Enter<AwardControl>(std::make_shared<UIAwardShowParameter>(
        std::vector{std::make_shared<AwardListItem>(kParts, 3)}, true, AwardSource::Shop, 0));
    // The level's award is set to three of item 20005, so that winning it as a boss level leaves a
    // known award waiting.
    SampleFactory::PVESampleFactory.At(120).AwardStr = "20005,3,1";
    Levels().GetNextLevel(true, 120);
    Me().CalculateCoinAndExpAddSpeed();
    Me().SendDiamondReason(40, DiamondChangeReason::SignIn);
    return parts;
  }

  static std::string Stored() { return ToolKit::GetString(kUser); }
  static ZVSaveData StoredSave() { return ZVSaveData::Parse(Stored()).value(); }
  static ZVSaveData Original() { return ZVSaveData::Parse(ToolKit::GetString("original")).value(); }
  static void Put(const ZVSaveData& save) { ToolKit::SetString(kUser, save.ToJson()); }
  // Returns a reference, so a test can write into it what the server is to have answered.
  static ZVSaveData& ServerCopy() { return GeneralManager::GetManager<LoginManager>()->ServerSaveData(); }

  TemporaryFolder m_Folder;
};

TEST_F(Save, ANewPlayersRecordHasItsKeysInOrderAndInTheirForms) {
  Start().SavePlayerData(false);
  const Data record = Data::ParseJson(Stored());
  // The keys are joined into one text so that a change of order fails the test just as a missing
  // or extra key does.
  std::string keys;
  for (const Data& entry : record.Entries()) keys += entry.Key() + " ";
  EXPECT_EQ(keys,
            "UserID Coin Diamond Exp PVESid LastLevelTime PlayerBaseLevel MainTurretList EquipedTurretList SkillList "
            "ChipList CurrentAtkBuffAdsWatchCount CurrentIncomeBuffAdsWatchCount CurrentExtraAwardAdsWatchCount "
            "AdsList OfflineTimeStamp CameraSaveData BaseLevel GuideSidList FinishedGuideSidList StoreBoxList "
            "LastRefreshTimeStamp DiamondRecordList BaseSkinList HeroList MonsterList HandbookList LastSignTime "
            "LastSignDate LastLoginTime SignNumber SignedWeek TalentCounts TalentsLevel TalentUpNum AwardList Talent "
            "Signin Para IsAgreeProtectionGuidelines SaveVersion MaxVersion BattleFastMode IsBGSoundOpen "
            "IsFXSoundOpen MissionList ActivityList Channel Platform CurrentAutoAtkBuffAdsWatchCount AdsCountList "
            "TurretListIndex AutoTurret AutoSkill AutoBox ParaIndex FirstPara ADDiamond NoADDiamond ADPart NoADPart "
            "GoodsRefreshCount LastLoginDay Quality DefeatCount DailyTaskDay SaveChampPlayer CurUserBind "
            "IsRealNameValid Versions AdTimes OwedAwardList OwedBossAward OwedSecondsAway ");
  // Pieces of the text whose form matters: empty lists are written as [] and a missing time as
  // null. The login time stops before its seconds, so the check does not depend on how quickly the
  // run got there.
  for (const char* piece : {R"("Exp":{"Value":0.0,"Digits":0})", R"("SkillList":[])", R"("AwardList":[])",
                            R"("LastSignTime":null)", R"("LastLoginTime":"2027-03-01 10:00:)",
                            R"("MaxVersion":"1.1.70")", R"("Platform":"android")", R"({"UserId":"u1",)",
                            R"({"Index":1,"Sid":101,"Level":1,"StarSid":10101,"StarLevel":0,"StarIsUnlocked":false,)"
                            R"("IsUnlocked":true,"UnlockLevel":1})",
                            R"("Type":0},{"FirstGotDiamondTime":0,"GotDiamondCount":0,"Type":3},)"}) {
    EXPECT_THAT(Stored(), testing::HasSubstr(piece));
  }
}

TEST_F(Save, AMidGamePlayerComesBackAndSavesTheSameRecord) {
  PlayToMidGame();
  InRun([] {
    Start().SavePlayerData(false);
    // Compares the whole text, so a field that loading drops, rounds or reorders is noticed
    // without a check of its own.
    EXPECT_EQ(Stored(), ToolKit::GetString("original"));
    EXPECT_EQ(ToolKit::ConvertToK(ToolKit::GetTotalFightPower()), ToolKit::GetString("power"));
    EXPECT_FALSE(ToolKit::HasKey(kSideKey));
    EXPECT_EQ(Me().AtkAddPercent, 2);
    EXPECT_GT(Me().CoinAddSpeed(), ZVInt::Zero);
    EXPECT_GT(Me().GetSkillByKind(3001)->Level, 30);

    // Stars past the table are made again, and the table's last rows stay what they were.
    EXPECT_EQ(Me().GetCurrentMainTurret()->TurretStar()->Next()->StarLevel, 14);
    // The rows checked below stand at levels 10 and 30, while the stars in play are at 13 and 34.
    // Writing a made star over the row it came from would change those rows for later lookups.
    EXPECT_EQ(SampleFactory::HeroSampleFactory.At(7001).Star()->StarLevel, 34);
    EXPECT_EQ(SampleFactory::StarSampleFactory.At(10110).StarLevel, 10);
    EXPECT_EQ(SampleFactory::StarSampleFactory.At(700130).StarLevel, 30);
  });
}

TEST_F(Save, AHeroThatAStarUpUnlockedStaysUnlocked) {
  InRun([] {
    Start();
    SampleFactory::HeroSampleFactory.At(7001).StarUp();
    Me().SavePlayerData(false);
  });
  InRun([] {
    Start();
    EXPECT_EQ(SampleFactory::HeroSampleFactory.At(7001).StarLevel, 1);
    // The neighbouring hero guards against a load that simply unlocks them all.
    EXPECT_FALSE(SampleFactory::HeroSampleFactory.At(7002).IsUnlocked());
  });
}

TEST_F(Save, ABoostThatRanOutWhileTheGameWasClosedEndsAtTheStart) {
  PlayToMidGame();
  InRun([] {
    WallClock::Move(3 * kHour);
    // The percent is 2 while the boost runs and 1 without it.
    EXPECT_EQ(Start().AtkAddPercent, 1);
  });
}

TEST_F(Save, ARestoredBoostHoldsNoMoreThanAnyBoostCan) {
  PlayToMidGame();
  InRun([] {
    ZVSaveData save = Original();
    // The largest int would overflow in a sum, and would otherwise make the boost practically
    // endless.
    for (auto& boost : save.AdsList) boost.TotalTime = std::numeric_limits<int>::max();
    Put(save);
    Start().RefreshPlayerBuffDic();
    ASSERT_EQ(Me().PlayerBuffDic.size(), 2u);
    for (const auto& [type, boost] : Me().PlayerBuffDic) EXPECT_EQ(boost->TotalTime, PlayerBuff::MaxTime);
    // Cutting the time down counts as mending the record, so the text as it was stored is set
    // aside.
    EXPECT_EQ(ToolKit::GetString(kSideKey), save.ToJson());

    // One second past the longest time a boost can hold, so even a full one has to be gone after
    // the refresh.
    WallClock::Move((PlayerBuff::MaxTime + 1) * DateTime::kMillisecondsPerSecond);
    Me().RefreshPlayerBuffDic();
    EXPECT_TRUE(Me().PlayerBuffDic.empty());
    EXPECT_EQ(Me().AtkAddPercent, 1);
  });
}

TEST_F(Save, TheServersCopyWinsOnlyWhenItIsNewerOrTheLocalOneIsUnusable) {
  PlayToMidGame();
  // A null text means the intact original. With it the server wins when ahead by 1 but not at a
  // tie; with an empty or cut-off local text it wins even when 9 behind.
  const struct {
    const char* LocalText;
    int ServerLead;
    bool ServerWins;
  } cases[] = {{nullptr, 1, true}, {nullptr, 0, false}, {"", -9, true}, {R"({"UserID":"u1","Co)", -9, true}};
  for (const auto& test : cases) {
    InRun([&] {
      test.LocalText ? ToolKit::SetString(kUser, test.LocalText) : Put(Original());
      ServerCopy() = Original();
      ServerCopy().OfflineTimeStamp += test.ServerLead;
      // Marks the server's copy: a balance of 1 shows that it was loaded, and 925 that the local
      // one was.
      ServerCopy().Diamond = 1;
      Me().SetUserID(kUser, false);
      // The choice between the copies is made here. The later time stamp would reverse the tie
      // case if Start chose again.
      Me().GetPlayerSaveData();
      ServerCopy().OfflineTimeStamp += 100;  // A late reply changes nothing.
      EXPECT_EQ(Start().Diamond(), test.ServerWins ? 1 : 925);
    });
  }
}

TEST_F(Save, EachMigrationRunsOnlyBelowItsVersion) {
  PlayToMidGame();
  // Six steps, each tested just below its version and at it. The number says how many steps the
  // save is already past: 1.1.32 is past none, 1.1.33 past one. An empty version counts as older
  // than the rest.
  const std::pair<const char*, int> stepsSkipped[] = {
      {"", 0},       {"1.1.32", 0}, {"1.1.33", 1}, {"1.1.39", 1}, {"1.1.40", 2}, {"1.1.47", 2}, {"1.1.48", 3},
      {"1.1.53", 3}, {"1.1.54", 4}, {"1.1.55", 4}, {"1.1.56", 5}, {"1.1.62", 5}, {"1.1.63", 6}};
  for (const auto& [version, skipped] : stepsSkipped) {
    SCOPED_TRACE(version);
    InRun([version = version, skipped = skipped] {
      ZVSaveData old = Original();
      // Cleared so that SaveVersion is what decides which steps run.
      old.MaxVersion = "";
      old.SaveVersion = version;
      old.PVESid = 50;
      // Switched off so that a step which turns one on can be seen. A save of 1.1.53 is past three
      // steps: sound and AutoSkill stay off, while AutoBox comes on.
      old.IsFXSoundOpen = old.AutoSkill = old.AutoBox = false;
      Put(old);
      Start().SavePlayerData(false);
      const ZVSaveData now = StoredSave();
      EXPECT_EQ(now.BaseLevel - old.BaseLevel, skipped < 1 ? 8 : 0);
      EXPECT_EQ(now.IsFXSoundOpen, skipped < 2);
      EXPECT_EQ(now.AutoSkill, skipped < 3);
      EXPECT_EQ(now.Quality == 0, skipped < 4);
      EXPECT_EQ(now.AutoBox, skipped < 5);
      // The last step leaves 7006 locked, so the hero stays unlocked only when all six are
      // skipped. 7005 stays unlocked in either case.
      EXPECT_EQ(SampleFactory::HeroSampleFactory.At(7006).IsUnlocked(), skipped == 6);
      EXPECT_TRUE(SampleFactory::HeroSampleFactory.At(7005).IsUnlocked());
      EXPECT_EQ(now.MaxVersion, "1.1.70");
    });
  }
}

TEST_F(Save, ANewDayIsALaterLocalDate) {
  PlayToMidGame();  // At 10:00, eight hours east.
  // Counted from 10:00 in zone 8: 13 hours later is 23:00 on the same date and 14 is midnight.
  // Twelve hours later it is 22:00 there but already midnight in zone 10. Thirty hours back is an
  // earlier date, which is not a new day. The boost also ends when the local clock reads earlier
  // than before, as at 09:00 in zone 7.
  const struct {
    int Hours;
    int Zone;
    bool IsNewDay;
    bool BoostRuns;
  } cases[] = {{0, 8, false, true},   {13, 8, false, false}, {14, 8, true, false},
               {12, 10, true, false}, {0, 7, false, false},  {-30, 8, false, false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(Format("{0} hours later in zone {1}", test.Hours, test.Zone));
    InRun([&] {
      Put(Original());
      // The clock takes universal time and the zone's offset in seconds, so moving the zone alone
      // changes the local date but not the time that has passed.
      WallClock::Set(WallClock::UniversalMs() + test.Hours * kHour, test.Zone * 3600);
      Start().RefreshPlayerBuffDic();
      // The flag counts as 1 or 0, so the day number has to go up by exactly one or stay.
      EXPECT_EQ(Me().DailyTaskDay - Original().DailyTaskDay, test.IsNewDay);
      EXPECT_EQ(Levels().DefeatCount, test.IsNewDay ? 0 : 3);
      EXPECT_EQ(Me().GoodsRefreshCount, test.IsNewDay ? 0 : 2);
      EXPECT_EQ(Me().GetADDiamondCount(AdvertisingType::AddAtkBuff), test.IsNewDay ? 0 : 2);
      EXPECT_EQ(ParadropSingleton::Instance()->ParaIndex, test.IsNewDay ? 0 : 4);
      EXPECT_EQ(SampleFactory::MissionSampleFactory.At(105).Param, test.IsNewDay ? 0 : 7);
      // The lifetime count goes on over midnight, though the daily mission 105 starts again.
      EXPECT_EQ(SampleFactory::MissionSampleFactory.At(1601).Param, 7);
      // A clock that went back also brings up the sign-in view and starts the sign count again,
      // although the daily counts are kept.
      EXPECT_EQ(Me().ISNeedShowSignView, test.IsNewDay || test.Hours < 0);
      EXPECT_EQ(Me().SignNumber, Me().ISNeedShowSignView ? 0 : 7);
      EXPECT_EQ(Me().AtkAddPercent, test.BoostRuns ? 2 : 1);
      EXPECT_EQ(Me().HaveOfflineAward, test.Hours > 0);
    });
  }
}

TEST_F(Save, AnAbsenceOfMoreThanTenMinutesIsPaid) {
  PlayToMidGame();
  InRun([] {
    Heard settled(EGameEvent::E_GotOffLineAward);
    // StartPlayer is called directly because Start would already look at the time away. The extra
    // diamond makes a save that slips through visible.
    support::StartPlayer(kUser).SetDiamond(1);
    Me().SavePlayerData(false);
    EXPECT_EQ(StoredSave().Diamond, 925) << "a save before the check would lose the time away";
    Me().GetOfflineAward(Me().LastOffLineTime);
    // Exactly ten minutes is still too short, and one second more is paid. The pop-up must show
    // 601 seconds, not the 1201 of both absences together.
    for (const int seconds : {600, 601}) {
      Loop::SetPaused(true);
      WallClock::Move(seconds * 1000);
      Loop::SetPaused(false);
    }
    EXPECT_EQ(settled.Count, 2);
    EXPECT_EQ(Require(TakePopUp<UIOfflineRewardShowParameter>(), "the pop-up").Time, 601);
    // SetDiamond adds to the balance, so 925 becomes 926. It was written without a further call to
    // SavePlayerData.
    EXPECT_EQ(StoredSave().Diamond, 926);
  });
}

TEST_F(Save, QuittingGrantsWhatIsStillOwed) {
  PlayToMidGame();
  InRun([] {
    const int parts = OweSomethingOfEachKind();
    Loop::Quit();
    const ZVSaveData saved = StoredSave();
    // Twenty hours away are paid as twelve, the most that one absence earns.
    EXPECT_EQ(saved.Coin, 12 * 3600 * Me().CoinAddSpeed());
    // The boss award gives the 3 of item 20005, and the cards add 3 parts to those already held.
    // The doubled braces are how Format writes a single one.
    EXPECT_EQ(ToJson(saved.AwardList),
              Format(R"([{{"Sid":20005,"PlayerOwnCount":3}},{{"Sid":30001,"PlayerOwnCount":{0}}}])", parts + 3));
    // The 40 diamonds on their way are added to the 925 of the mid-game record.
    EXPECT_EQ(saved.Diamond, 965);
    EXPECT_EQ(saved.DiamondRecordList.back().Count, 40);
  });
}

/// The phone may end a paused game without a word. Here the player is away 20 hours, opens the game, and is away 20
/// hours more on its offline pop-up; the resume queues a second pop-up, and the game is killed on it, paused again or not.
TEST_F(Save, AKillAfterAPauseLosesNothingAndPaysNothingTwice) {
  PlayToMidGame();
  for (const bool pausesAgain : {true, false}) {
    SCOPED_TRACE(pausesAgain ? "paused again" : "killed at the resume");
    InRun([pausesAgain] {
      // Stored as text, because the later runs are other processes and cannot see this one's
      // variables.
      ToolKit::SetString("parts", ToText(OweSomethingOfEachKind()));
      SendClaim(HttpClient::ServerURL + "/GetActivityReward?MissionSid=1", HttpResponseType::Activity);
      // Passing true also queues an upload, which is looked up in the queue below.
      Me().SavePlayerData(true);
      const auto queued = HttpClient::Instance()->Queued();
      const auto upload = std::ranges::find(queued, HttpResponseType::Save, &HttpContent::ResponseType);
      ASSERT_NE(upload, queued.end());
      const ZVSaveData uploaded = ZVSaveData::Parse(ToolKit::XORDecrypt(upload->Data)).value();
      EXPECT_EQ(StoredSave().OwedSecondsAway, OfflineRewardControl::TimeMax);
      EXPECT_EQ(uploaded.ToJson(), [] {
        // The upload must equal the stored record except for what is owed. The debts stay on this
        // device alone.
        ZVSaveData owingNothing = StoredSave();
        owingNothing.OwedAwardList.clear();
        owingNothing.OwedBossAward = owingNothing.OwedSecondsAway = 0;
        return owingNothing.ToJson();
      }()) << "a copy taken from the server would grant it again";
      Loop::SetPaused(true);
      WallClock::Move(20 * kHour);
      Loop::SetPaused(false);
      // Pausing again saves the second absence as owed. Without it, the last save is still the one
      // made at the first pause.
      if (pausesAgain) Loop::SetPaused(true);
    });

    // An hour later: the first start is killed at once, the second quits on the offline pop-up; neither pays twice.
    const int owedHours = pausesAgain ? 24 : 12;
    // Paused again, both absences are on record at twelve hours each, 24 in all, and the save is
    // one hour old. Killed at the resume, only the first twelve are on record and the save is 20 +
    // 1 = 21 hours old.
    const int hoursSinceTheSave = pausesAgain ? 1 : 21;
    for (const int run : {1, 2, 3}) {
      InRun([&, run] {
        // The sample tables live in memory, so the award has to be set again in each process.
        SampleFactory::PVESampleFactory.At(120).AwardStr = "20005,3,1";
        // Each run starts from the parent's unmoved clock: 20 hours, 20 more and one make 41. All
        // three therefore start at the same moment.
        WallClock::Move(41 * kHour);
        Start();
        EXPECT_EQ(Owned(kParts), std::stoi(ToolKit::GetString("parts")) + 3);
        EXPECT_EQ(Owned(kAdvancedChips), 3);
        EXPECT_EQ(Me().Diamond(), 965);
        // Exactly one record of 40: none would mean the report was lost, two that it was granted
        // again.
        EXPECT_THAT(GeneralManager::GetManager<StoreManager>()->DiamondRecordList,
                    testing::Contains(testing::Field(&ZV::DiamondRecord::Count, 40)).Times(1));
        EXPECT_THAT(ToolKit::GetString("u1.claims.Activity"),
                    testing::HasSubstr("/GetActivityReward?MissionSid=1&ClaimID="));
        const auto offline = TakePopUp<UIOfflineRewardShowParameter>();
        if (run < 3) {
          EXPECT_EQ(Me().Coin(), owedHours * 3600 * Me().CoinAddSpeed());
          // The pop-up shows the full time away, 21 hours included; the limit of twelve applies to
          // the pay.
          EXPECT_EQ(Require(offline, "the pop-up").Time, hoursSinceTheSave * 3600);
        } else {
          EXPECT_EQ(offline, nullptr);
          const ZVInt speed = Me().CoinAddSpeed();
          // Quitting in the second run paid the pop-up's time as well: 24 + 1 = 25 hours in one
          // case, 12 + 12 = 24 in the other. No time has passed since, so no pop-up is due.
          EXPECT_EQ(Me().Coin(), owedHours * 3600 * speed + std::min(hoursSinceTheSave, 12) * 3600 * speed);
        }
        // The first run ends without a save, so the second must find the same debts. Only the
        // second settles them on disk.
        if (run == 2) Loop::Quit();
      });
    }
  }
}

TEST_F(Save, NothingIsWrittenThatWouldReplaceAGoodSaveWithAWorseOne) {
  InRun([this] {
    // The user is known to have played before but no server copy has arrived, so writing a fresh
    // record could hide the real one.
    Me().IsKnownUser = true;
    Start().SavePlayerData(true);
    EXPECT_EQ(Stored(), "") << "the login failed, and the server may hold the real save";
    EXPECT_EQ(Toast(), Localization::Get("NetworkError"));
  });
  PlayToMidGame();
  // Sample tables that did not load, and a coin balance that is not a number: either would spoil
  // the record that is written.
  const std::function<void()> faults[] = {[] { SampleFactory::LoadFailed = true; },
                                          [] { Me().AssignCoin(ZVInt(std::nan(""), 0)); }};
  for (const auto& fault : faults) {
    InRun([&] {
      // Without this change a save that went through could look the same as the original, and the
      // test would pass wrongly.
      Start().SetDiamond(1);
      fault();
      Me().SavePlayerData(false);
      EXPECT_EQ(Stored(), ToolKit::GetString("original"));
    });
  }
}

TEST_F(Save, AnUnreadableTextIsSetAsideAndANewPlayerStarts) {
  // Valid JSON of the wrong shape, broken or cut-off text, very deep nesting, wrong types and
  // numbers out of range. The bytes with a zero among them are given their length, as a C string
  // would end at the zero.
  for (const std::string& text :
       {std::string("{}"), std::string("null"), std::string("[1,2]"), std::string("\xff\0", 2),
        std::string(R"({"UserID":"u1","Coin":{"Val)"), std::string(100'000, '['),
        std::string(R"({"UserID":"u1","Diamond":"many"})"), std::string(R"({"UserID":"u1","HeroList":{"Sid":1}})"),
        std::string(R"({"UserID":"u1","PVESid":99999999999999999999})"),
        std::string(R"({"UserID":"u1","Coin":{"Value":1e999,"Digits":0}})")}) {
    SCOPED_TRACE(text.substr(0, 60));
    InRun([&] {
      // Frees the first side key, since otherwise the next text would be stored under the
      // following number.
      ToolKit::DeleteKey(kSideKey);
      ToolKit::SetString(kUser, text);
      Start().SavePlayerData(false);
      EXPECT_TRUE(Me().FirstEnter);
      EXPECT_EQ(ToolKit::GetString(kSideKey), text);
      EXPECT_EQ(StoredSave().PVESid, 1);
    });
  }
}

TEST_F(Save, ADamagedRecordIsMendedAndItsTextSetAside) {
  PlayToMidGame();
  InRun([] {
    ZVSaveData save = Original();
    save.PVESid = 0;
    for (auto& turret : save.EquipedTurretList) {
      // An unknown turret is replaced by turret 1 but keeps its level of 120, so the player does
      // not lose the upgrades.
      if (turret.Index == 0) turret.Sid = 999;
      // A star that does not exist falls back to 20101 for this turret.
      if (turret.Sid == 201) turret = {.Index = 2, .Sid = 201, .Level = 5, .StarSid = 77700};
    }
    // A repeated boost and one of an unknown type: neither may add an entry, so two boosts remain
    // and the percent stays at 2.
    save.AdsList.push_back(save.AdsList.back());
    save.AdsList.push_back({.TotalTime = 100, .Type = 42});
    // A time in another form is read as the earliest date, so the sign-in view is due.
    save.LastLoginTime = "1/3/2027 10:00:00 AM";
    Put(save);
    // With the first key taken, the damaged text has to go to the second and leave the earlier one
    // as it is.
    ToolKit::SetString(kSideKey, "an earlier one");

    Start().SavePlayerData(false);
    EXPECT_EQ(ToolKit::GetString(kSideKey), "an earlier one");
    EXPECT_EQ(ToolKit::GetString("u1.damaged.2"), save.ToJson());
    EXPECT_FALSE(ToolKit::HasKey("u1.damaged.3"));
    EXPECT_EQ(Levels().PVESid, 1);
    EXPECT_EQ(Me().GetCurrentMainTurret()->Sid, 1);
    EXPECT_EQ(Me().GetCurrentMainTurret()->Level, 120);
    EXPECT_EQ(Me().CurretPlayerBase->TurretDic.At(2)->TurretStar()->Sid, 20101);
    EXPECT_EQ(Me().AtkAddPercent, 2);
    EXPECT_EQ(Me().PlayerBuffDic.size(), 2u);
    EXPECT_TRUE(Me().ISNeedShowSignView);
  });
}

TEST_F(Save, ALevelThatCannotBeReadIsTakenFromTheOtherCopy) {
  PlayToMidGame();
  constexpr int kServersLevel = 25;
  constexpr int kLocalLevel = 6;
  const struct {
    bool IsServersChosen;  ///< Its copy is the newer and has no level; else the local one has none.
    bool IsKeyMissing;  ///< Else PVESid is 0.
    bool IsLoginAccepted;
    int OthersLevel;  ///< 0 for no other copy.
    int Level;
    bool Saves;
  } cases[] = {{false, false, true, kServersLevel, kServersLevel, true},
               {false, true, true, kServersLevel, kServersLevel, true},
               {false, false, true, 0, 1, true},
               {false, false, false, 0, 1, false},
               {true, false, true, kLocalLevel, kLocalLevel, true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(Format("server's chosen: {0}, PVESid missing: {1}, login accepted: {2}, other's level: {3}",
                        test.IsServersChosen, test.IsKeyMissing, test.IsLoginAccepted, test.OthersLevel));
    InRun([&] {
      ZVSaveData local = Original();
      ZVSaveData server = Original();
      // The newer copy is chosen, so the sign decides which one is tried first. That one is given
      // the unreadable level.
      server.OfflineTimeStamp += test.IsServersChosen ? 100 : -100;
      (test.IsServersChosen ? server : local).PVESid = 0;
      (test.IsServersChosen ? local : server).PVESid = test.OthersLevel;
      // Removing the key from the text tests a level that is absent rather than 0.
      const std::string text = test.IsKeyMissing
                                   ? std::regex_replace(local.ToJson(), std::regex(R"("PVESid":0,)"), "")
                                   : local.ToJson();
      ToolKit::DeleteKey(kSideKey);
      ToolKit::SetString(kUser, text);
      if (test.IsServersChosen || test.OthersLevel) ServerCopy() = server;
      Me().IsKnownUser = true;
      Me().IsLoginAccepted = test.IsLoginAccepted;

      Start();
      // An hour later the time stamp differs, so a save that is written cannot equal the text that
      // was loaded.
      WallClock::Move(kHour);
      Me().SavePlayerData(false);
      EXPECT_EQ(Levels().PVESid, test.Level);
      // What is set aside is the copy that was chosen and mended, which is not the local text when
      // the server's was newer.
      EXPECT_EQ(ToolKit::GetString(kSideKey), test.IsServersChosen ? server.ToJson() : text);
      EXPECT_FALSE(ToolKit::HasKey("u1.damaged.2"));
      EXPECT_EQ(Stored() != text, test.Saves) << "without a word from the server, its copy may be the real save";
      if (test.Saves) {
        EXPECT_EQ(StoredSave().PVESid, test.Level);
      }
    });
  }
}

/// The record with every number replaced, but for its Sids when those are to stay.
Data WithNumbers(const Data& data, const std::string& number, bool keepSids) {
  if (data.GetKind() == Data::Kind::Number) {
    // Only keys named exactly Sid are spared; StarSid and PVESid are replaced. The new number
    // comes without a key, which the caller adds when it appends.
    return keepSids && data.Key() == "Sid" ? data : Data(Data::Kind::Number, number);
  }
  if (!data.IsList() && !data.IsMap()) return data;
  Data copy = data.IsList() ? Data::List() : Data::Map();
  for (const Data& item : data.IsList() ? data.Items() : data.Entries()) {
    // Rebuilds each list or map from the inside out, passing the key along so that the order and
    // names stay as they were.
    copy.Append(item.Key(), WithNumbers(item, number, keepSids));
  }
  return copy;
}

TEST_F(Save, NoNumbersStopTheGameFromLoadingAndSaving) {
  PlayToMidGame();
  // Zero, a negative, a number just past a hundred and both ends of the int range, to reach
  // divisions, lookups and sums that could go wrong.
  for (const char* number : {"0", "-1", "101", "2147483647", "-2147483648"}) {
    for (const bool keepSids : {true, false}) {
      SCOPED_TRACE(Format("{0}, keeping Sids: {1}", number, keepSids));
      InRun([&] {
        ToolKit::SetString(kUser, WithNumbers(Data::ParseJson(Original().ToJson()), number, keepSids).ToJson());
        // These calls compute from the replaced numbers after loading, so a bad value that loading
        // let through would fail here.
        Start().RefreshPlayerBuffDic();
        Store().RefreshStore();
        GeneralManager::GetManager<CommonManager>()->GetTalentCountCost(Me().TalentUpNum);
        ToolKit::ConvertToK(ToolKit::GetTotalFightPower());
        Me().SavePlayerData(false);
        // The record has to be mended and kept; falling back to a new player would also avoid a
        // crash, but lose the save.
        EXPECT_FALSE(Me().FirstEnter);
        EXPECT_EQ(StoredSave().OfflineTimeStamp, ToolKit::GetCurretTimeStamp());
        EXPECT_EQ(StoredSave().OwedSecondsAway, PendingGrant::AllOwed().SecondsAway) << "the pop-up's absence";
      });
    }
  }
}

TEST(SavedTime, HasOneFormAndReadsAnyOtherAsTheEarliestDate) {
  EXPECT_EQ(FromSavedTime("2027-03-01 09:05:07"), DateTime(2027, 3, 1, 9, 5, 7));
  // Wrong separators and a month of 13 are refused like plain nonsense, with the earliest date as
  // the answer instead of an exception.
  for (const char* text : {"", "2027/03/01 09:05:07", "2027-13-41 09:05:07", "xxxxxxxxxxxxxxxxxxx"}) {
    EXPECT_EQ(ToSavedTime(FromSavedTime(text)), "0001-01-01 00:00:00");
  }
}

}  // namespace
}  // namespace game
