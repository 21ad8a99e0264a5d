/// Levels go on, and go the right way, in whatever order results and pop-ups come.
#include <random>

#include "../../player/player_fixture.h"
#include "game/config/progress/award_pop_ups.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/player_buff.h"
#include "game/player/services/paradrop_singleton.h"
#include "game/player/services/pve_manager.h"
#include "game/ui/screens/battle/battlefield.h"
#include "game/ui/screens/battle/rewards/advertising.h"
#include "game/ui/screens/battle/rewards/award.h"
#include "game/ui/screens/battle/rewards/get_award.h"
#include "game/ui/screens/battle/rewards/offline_reward.h"
#include "game/ui/screens/battle/rewards/paradrop.h"
#include "game/ui/screens/home/tasks/mission.h"
#include "game/ui/screens/home/tasks/sign_in.h"
#include "game/ui/screens/progression/turrets/turret_edit.h"
#include "game/ui/screens/progression/world_map.h"
#include "running_game_fixture.h"

namespace game {
namespace {

class PopUpOrder : public RunningGameTest {
 protected:
  PopUpOrder() {
    // Counts the victories, since true adds 1. The tests hold the level against this number: it
    // must not pass 1 + wins.
    Messenger::AddListener(EGameEvent::E_BattleEnd, [this](bool victor) { wins += victor; });
  }

  static std::string Current() {
    // Changes of screen need frames to take effect. Asking for the current screen therefore moves
    // the game on by two frames, even inside a condition.
    Loop::RunFrames(2);
    return UIManager::Instance()->CurrentUIType->Name();
  }

  /// The crate's pop-up stands over the main screen without becoming the current screen.
  static std::shared_ptr<ParadropControl> ShownCrate() {
    const auto crate = UIManager::Instance()->GetUIControl<ParadropControl>();
    return crate && crate->IsShow() ? crate : nullptr;
  }
  /// What a tap on the battle tab reaches.
  static bool OnBattleTab() {
    // Current comes first, since its two frames may change what the other two checks answer.
    return Current() == "MainScreenControl" && MainScreenControl::IsBattleTabShown() && !ShownCrate();
  }

  /// By the screen's own button.
  static void CloseCurrent() {
    // The crate is closed here just when the main screen is current, that is, when no other screen
    // has come up over it.
    if (const auto crate = ShownCrate(); crate && Current() == "MainScreenControl") return crate->OnClickClose();
    const auto screen = UIManager::Instance()->CurrentUIControl;
    const bool isBox = screen->GetType() == &TypeOf<AwardControl>();
    screen->FindCommand(isBox ? "OnClickGet" : "OnClickClose", nullptr)();
  }

  static void Reward(int sid, int count) { OpenRewardPopUp({AwardBase(sid, count)}, DiamondChangeReason::GM); }
  static void AnnounceSkill() {
    BattleSceneBehaviour::Instance()->AwardUnlockQueue.push_back(SampleFactory::SkillSampleFactory.Get(3001));
  }

  static BattlefieldControl& BattleTab() {
    return support::BootedGame::Tab<BattlefieldControl>(BottomButtonType::Battlefield);
  }
  static void ChallengeBoss() {
    if (OnBattleTab() && BattleTab().ShowOpenBossButtonProperty) BattleTab().OpenBossLevel();
  }

  bool IsFighting() const { return !battle.BattleOver && !battle.PauseBattle(); }
  void EndBattle(bool victor) {
    // Lets a test ask for an end at any moment: without a running battle nothing is sent, so no
    // victory is counted that was not fought for.
    if (!IsFighting()) return;
    Messenger::Broadcast(EGameEvent::E_BattleEnd, victor);
    Messenger::Broadcast(EGameEvent::E_ClearBattleScene);
  }

  /// Closes whatever comes, until there is fighting on the main screen or a boss's box waits for the battle tab.
  bool PlayGoesOn() {
    // 60 attempts of 0.3 seconds give the game at least 18 seconds. If neither a fight nor a
    // waiting box has come by then, play is stuck and the answer is false.
    for (int attempt = 0; attempt < 60; ++attempt) {
      Loop::RunSeconds(0.3f);
      if (Current() != "MainScreenControl" || ShownCrate()) {
        CloseCurrent();
      } else if (IsFighting()) {
        return true;
      } else if (levels.BossAwardState == BossAwardStateEnum::CanGet && !MainScreenControl::IsBattleTabShown()) {
        return true;
      }
    }
    return false;
  }

  BattleSceneBehaviour& battle = *BattleSceneBehaviour::Instance();
  PVEManager& levels = *GeneralManager::GetManager<PVEManager>();
  int wins = 0;
};

TEST_F(PopUpOrder, AScreenThatIsAskedForWhileItLiesUnderAnotherIsClosedOnce) {
  Reward(kParts, 1);
  ASSERT_EQ(Current(), "GetAwardControl");
  Messenger::Broadcast(EGameEvent::E_FunctionUnlock, FunctionEnum::SignEdit);
  ASSERT_EQ(Current(), "SignInControl");
  // The reward pop-up is already open under the sign-in. The second reward must neither come to
  // the front nor replace the first: after the sign-in both are closed in turn.
  Reward(kParts, 2);
  for (const char* expected : {"SignInControl", "GetAwardControl", "GetAwardControl"}) {
    ASSERT_EQ(Current(), expected);
    CloseCurrent();
  }
  EXPECT_EQ(Current(), "MainScreenControl");

  UIManager::Instance()->Enter<SignInControl>();
  Reward(kParts, 3);
  // The sign-in already lies under the reward. Asking for it again brings it to the front without
  // adding a second one, so one close is enough.
  UIManager::Instance()->Enter<SignInControl>();
  for (const char* expected : {"SignInControl", "GetAwardControl"}) {
    ASSERT_EQ(Current(), expected);
    CloseCurrent();
  }
  EXPECT_EQ(Current(), "MainScreenControl");
}

TEST_F(PopUpOrder, AnEarlierBossDoesNotTurnADefeatIntoAWin) {
  EndBattle(true);
  battle.WorldMapShowParameter = std::make_shared<UIWorldMapShowParameter>(1, 1);
  battle.ShowUnlockView();
  Loop::RunSeconds(2.5f);

  GoToTab<TurretEditControl>();
  Reward(kParts, 1);
  AnnounceSkill();
  ASSERT_EQ(Current(), "GetAwardControl");
  EndBattle(false);
  EXPECT_TRUE(PlayGoesOn());
  // With one victory the level is 1 + 1 = 2. The defeat, which met an open pop-up and a waiting
  // unlock, must not add to it.
  EXPECT_EQ(levels.PVESid, 1 + wins);
}

TEST_F(PopUpOrder, APopUpThatClosesWhileTheBaseFallsStartsNothing) {
  Reward(kParts, 1);
  battle.PlayerBaseBehaviour->SelfDie();
  ASSERT_TRUE(support::RunUntil([&] { return battle.BattleOver; }, 1));
  // The pop-up closes after the battle has ended and before the next one is set up. BattleOver
  // must stay true, so the closing itself has started nothing.
  CloseCurrent();
  EXPECT_TRUE(battle.BattleOver);
  EXPECT_TRUE(PlayGoesOn());
}

TEST_F(PopUpOrder, AnUnlockHoldsUpAWinOnlyUntilItHasBeenSeen) {
  GoToTab<TurretEditControl>();
  for (const bool comesWithAPopUp : {true, false}) {
    const int level = levels.PVESid;
    if (comesWithAPopUp) Reward(kParts, 1);
    AnnounceSkill();
    // Gives the game time to notice the announcement before the win, both with a pop-up in front
    // and without one.
    Loop::RunFrames(2);
    EndBattle(true);
    EXPECT_TRUE(PlayGoesOn());
    EXPECT_EQ(levels.PVESid, level + 1);
  }
}

TEST_F(PopUpOrder, AnAutomaticBoxLeavesTheScreenOverItAlone) {
  Setting::Instance()->AutoBoxOpen = true;
  const auto boost = AdvertisingType::AutoAttackBuff;
  Player::Instance()->PlayerBuffDic.Set(boost, PlayerBuff::CreatePlayerBuff(boost, 600));
  const UIAwardShowParameter::Cards cards = {std::make_shared<AwardListItem>(kParts, 1)};
  UIManager::Instance()->Enter<AwardControl>(std::make_shared<UIAwardShowParameter>(cards, cards, 1, 1, 0));
  UIManager::Instance()->Enter<SignInControl>();
  // Long enough for the box to open and close by itself under the sign-in. Had it done so by
  // closing the front screen, the sign-in would be gone. After the sign-in's own close no box may
  // be left to return to.
  Loop::RunSeconds(8);
  ASSERT_EQ(Current(), "SignInControl");
  CloseCurrent();
  EXPECT_EQ(Current(), "MainScreenControl");
}

TEST_F(PopUpOrder, TheCoinCounterRunsUpAfterTheOfflineReward) {
  Player& player = *Player::Instance();
  player.AssignCoinAddSpeed(ToZVInt(1));
  UIManager::Instance()->Enter<OfflineRewardControl>(std::make_shared<UIOfflineRewardShowParameter>(900));
  Loop::RunSeconds(1.5f);
  CloseCurrent();

  const auto& counter = BattleTab().PlayerCoinProperty;
  // stoi stops at the first character that is not part of a whole number, so the amounts must be
  // small enough to be shown unabbreviated; the income of 1 sees to that.
  const auto shown = [&] { return std::stoi(counter.GetValue()); };
  // Samples the run of the counter: under 200 at first, between 200 and 800 after another 0.2
  // seconds, and the full amount half a second later. A jump straight to the end would miss the
  // middle range.
  ASSERT_TRUE(support::RunUntil([&] { return shown() < 200; }, 1.3f));
  Loop::RunSeconds(0.2f);
  EXPECT_TRUE(shown() > 200 && shown() < 800) << shown();
  Loop::RunSeconds(0.5f);
  EXPECT_EQ(counter.GetValue(), ToolKit::ConvertToK(player.Coin()));
}

TEST_F(PopUpOrder, NoShuffleStallsPlayOrSkipsALevel) {
  const Log::Capture log;
  UIManager& screens = *UIManager::Instance();
  Setting::Instance()->FunctionLockEnabled = false;
  // The fixed seed, with remainders taken by hand instead of through a library distribution, gives
  // the same numbers on different platforms, so a failed round can be repeated.
  std::mt19937 chance(1);
  const auto tab = [](BottomButtonType type) {
    if (Current() == "MainScreenControl" && !ShownCrate()) Messenger::Broadcast(EGameEvent::E_EnterView, type);
  };
  const std::function<void()> happenings[] = {
      [&] { EndBattle(true); },
      [&] { EndBattle(false); },
      [&] { ChallengeBoss(); },
      [&] { tab(BottomButtonType::Battlefield); },
      [&] { tab(BottomButtonType::TurretEdit); },
      [&] { Reward(kCoins, 1); },
      [&] { AnnounceSkill(); },
      [&] {
        OpenBoxPopUp({{kParts, 1}}, false, AwardSource::Shop, 0);
      },
      [&] { screens.Enter<OfflineRewardControl>(std::make_shared<UIOfflineRewardShowParameter>(900)); },
      [&] { screens.Enter<SignInControl>(); },
      [&] { screens.Enter<MissionControl>(); },
      [&] { CloseCurrent(); },
      [&] { levels.DefeatCount = 0; },
      [&] { Loop::RunSeconds(2.5f); },
      [&] {
        if (!OnBattleTab()) return;
        const AdvertisingType boosts[] = {AdvertisingType::AddAtkBuff, AdvertisingType::AddCoinIncomeBuff,
                                          AdvertisingType::AutoAttackBuff};
        screens.Enter<AdvertisingControl>(std::make_shared<UIAdvertisingShowParameter>(boosts[chance() % 3]));
      },
      [&] {
        if (Current() == "AdvertisingControl") screens.CurrentUIControl->FindCommand("WatchAds", nullptr)();
      },
      [&] {
        if (!OnBattleTab()) return;
        ParadropSingleton& drop = *ParadropSingleton::Instance();
        // Creates a crate unless one is there, and gives it two frames before the tap.
        if (!drop.HaveDropObj()) drop.CreateObj();
        Loop::RunFrames(2);
        drop.OnClick();
      },
      [&] {
        if (const auto crate = ShownCrate(); crate && Current() == "MainScreenControl") crate->OnClickGet();
      },
  };

  for (int round = 0; round < 60; ++round) {
    std::string order;
    for (int step = 0; step < 6; ++step) {
      // One of the first three steps, moving on with the round, is a set attempt at a victory, so
      // that the levels do not depend on chance alone; it draws no random number. The other steps
      // pick from the whole table.
      const std::size_t next = step == round % 3 ? 0 : chance() % std::size(happenings);
      order += Format(" {0}:{1}", Current(), next);
      happenings[next]();
    }
    ASSERT_TRUE(PlayGoesOn()) << "round " << round << order;
    // More levels than victories would mean that one was skipped. Fewer are allowed, so the check
    // is not for equality.
    ASSERT_LE(levels.PVESid, 1 + wins) << "round " << round << order;
    // Every other round takes on a boss if the button is there; the rounds between leave it to
    // chance, so a boss that is kept waiting is tried as well.
    if (round % 2 == 0) ChallengeBoss();
  }
  EXPECT_GT(levels.PVESid, 10);
  EXPECT_EQ(log.Errors, 0) << log.Text;
}

}  // namespace
}  // namespace game
