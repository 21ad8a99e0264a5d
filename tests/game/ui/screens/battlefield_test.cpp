/// The battle screen and the defeat screen, in the running game.
#include "game/ui/screens/battle/battlefield.h"

#include <gmock/gmock.h>

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/ui/rect_transform.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/battle/scene/skills/battle_skill.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/awards/award_base.h"
#include "game/player/player.h"
#include "game/player/player_buff.h"
#include "game/player/services/activity_manager.h"
#include "game/player/services/mission_manager.h"
#include "game/player/services/pve_manager.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/warning.h"
#include "game/ui/screens/battle/ad_item.h"
#include "game/ui/screens/battle/defeat.h"
#include "game/ui/screens/battle/skill_list_item.h"
#include "game/ui/screens/home/pve_list_item.h"
#include "support/booted_game.h"

namespace game {
namespace {

using enum EGameEvent;
using support::RunUntil;
using testing::ElementsAre;

class BattleScreen : public testing::Test {
 protected:
  static void OpenTab(BottomButtonType tab) { Messenger::Broadcast(E_EnterView, tab); }
  static std::string CurrentScreen() { return UIManager::Instance()->CurrentUIType->Name(); }

  /// Opens the function without announcing it.
  static void Allow(FunctionEnum function) {
    SampleFactory::FunctionUnlockSampleFactory.At(static_cast<int>(function)).IsUnlocked = true;
  }

  static void GiveBoost(AdvertisingType type) {
    // Entered straight into the dictionary, with no message to the screen. 125 seconds read 02:05,
    // so for the next few seconds the remaining time begins with 02:0.
    Player::Instance()->PlayerBuffDic.Set(type, PlayerBuff::CreatePlayerBuff(type, 125));
  }

  static void Equip(int sid) {
    const auto skill = Player::Instance()->GetSkillByKind(sid);
    skill->IsLocked = false;
    Player::Instance()->RefreshSkillIsLockDic();
    Player::Instance()->ChangeSkill(skill);
  }

  static void TapAt(Vector2 pixel) {
    // Press and release fall into different frames but on the same pixel, so they make a tap and
    // not a drag; the two frames after them let the handlers act.
    Input::PressPointer(Input::kMousePointer, pixel);
    Loop::RunFrames(1);
    Input::ReleasePointer(Input::kMousePointer, pixel);
    Loop::RunFrames(2);
  }

  /// Gives the screen that is current once the banner has gone.
  std::string Lose() {
    // A defeat belongs to a running battle, so this waits up to 10 seconds for one. A test that
    // calls Lose repeatedly thereby checks that play went on after the last defeat; EXPECT reports
    // a failed wait without stopping.
    EXPECT_TRUE(RunUntil([&] { return !battle.BattleOver && !battle.PauseBattle(); }, 10));
    Messenger::Broadcast(E_BattleEnd, false);
    Loop::RunSeconds(2.5f);
    return CurrentScreen();
  }

  // Declared first, because members are constructed in the order of their declaration, and battle,
  // screen and view are taken from the game that this one boots.
  support::BootedGame game;
  BattleSceneBehaviour& battle = *BattleSceneBehaviour::Instance();
  BattlefieldControl& screen = game.Tab<BattlefieldControl>(BottomButtonType::Battlefield);
  BattlefieldView& view = static_cast<BattlefieldView&>(*screen.View);
};

TEST_F(BattleScreen, ATapIsAShotUnlessItLandsOnAButton) {
  int shots = 0;
  Messenger::AddListener(E_PlayerTap, [&](TapGesture) { ++shots; });
  Loop::RunSeconds(0.5f);
  TapAt({270, 680});  // On the level's banner.
  EXPECT_EQ(shots, 1);

  // The button takes the tap for itself, so the count stays at 1. Its function is still locked,
  // and the answer is a warning with the stage that unlocks it.
  TapAt(view.BuffEffectParentTrans[0]->GetComponent<RectTransform>()->ScreenBounds().Center());
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(UIManager::Instance()->GetUIControl<WarningControl>()->MsgProperty.GetValue(), "Unlocks at stage 9");
}

TEST_F(BattleScreen, TheStripKeepsTheLevelInTheMiddleFromTheThirdOn) {
  // The strip shows five levels, and the fill is the way from the first to the last: (level -
  // first) / 4. Level 2 gives 1 / 4 = 0.25. From level 3 on the current level is the third of
  // five, so 2000 is shown within 1998 to 2002 and gives 2 / 4 = 0.5.
  for (const auto& [level, first, fill] : {std::tuple(1, 1, 0.f), {2, 1, 0.25f}, {3, 1, 0.5f}, {2000, 1998, 0.5f}}) {
    battle.SetPVELevel(SampleFactory::PVESampleFactory.GetInstance(level));
    screen.Hide();
    screen.Show(nullptr);
    EXPECT_EQ(screen.PVELevelList.GetItem(0)->LevelProperty, first);
    EXPECT_EQ(screen.PVELevelList.GetItem(4)->LevelProperty, first + 4);
    EXPECT_EQ(screen.CurretPveProgressProperty, fill);
  }
}

TEST_F(BattleScreen, BehindAnotherTabTheBattleRunsTenfoldAndUnlocksAreHeard) {
  Allow(FunctionEnum::TurretEdit);
  UIManager::Instance()->TalentLock = true;
  OpenTab(BottomButtonType::TurretEdit);
  EXPECT_FLOAT_EQ(battle.TimeScale(), 10);
  Messenger::Broadcast(E_FunctionUnlock, FunctionEnum::TalentEdit);
  EXPECT_FALSE(UIManager::Instance()->TalentLock);
  OpenTab(BottomButtonType::Battlefield);
  EXPECT_FLOAT_EQ(battle.TimeScale(), 1);
}

TEST_F(BattleScreen, ADaysDefeatsGiveAdviceThenOffersAndPlayGoesOnBehindAnyTab) {
  Allow(FunctionEnum::TurretEdit);
  Allow(FunctionEnum::AdAtk);
  EXPECT_EQ(Lose(), "DefeatControl");
  EXPECT_TRUE(battle.PauseBattle());
  const auto defeat = UIManager::Instance()->GetUIControl<DefeatControl>();
  EXPECT_TRUE(defeat->BuffUnlockedAndNotWorkingProperty);
  defeat->OnClickTurret();
  EXPECT_FALSE(screen.IsShow());

  // The turret tab is in front by now, so this defeat happens behind it. It is the second of the
  // day and brings the offer instead of the advice.
  EXPECT_EQ(Lose(), "AdvertisingControl");
  UIManager::Instance()->Back();
  EXPECT_TRUE(RunUntil([&] { return !battle.BattleOver && !battle.PauseBattle(); }, 10));

  OpenTab(BottomButtonType::Battlefield);
  EXPECT_EQ(Lose(), "MainScreenControl");
  EXPECT_EQ(Lose(), "MainScreenControl");
  GiveBoost(AdvertisingType::AddAtkBuff);
  EXPECT_EQ(Lose(), "MainScreenControl");
  // The five calls of Lose all count, whichever screen they ended on.
  EXPECT_EQ(GeneralManager::GetManager<PVEManager>()->DefeatCount, 5);
}

TEST_F(BattleScreen, SkillsFillTheBarWithoutGapsAndWaitOutAPause) {
  const auto kindOf = [](SkillSubType slot) { return Player::Instance()->AllSkillDic.ValueOr(slot).front()->Kind; };
  // Just two kinds are equipped. The ultimate must move up to the second place and leave the third
  // one empty.
  Equip(kindOf(SkillSubType::Attack));
  Equip(kindOf(SkillSubType::Ultimate));
  Loop::RunFrames(2);
  const auto second = screen.SkillList.GetItem(1);
  ASSERT_TRUE(second->BattleSkill);
  EXPECT_EQ(second->BattleSkill->SkillData->SkillSubType(), SkillSubType::Ultimate);
  EXPECT_TRUE(second->IsLockProperty);
  EXPECT_TRUE(screen.SkillList.GetItem(2)->IsEmptyProperty);

  int requests = 0;
  Messenger::AddListener(E_PlayerReleaseSkill, [&](std::shared_ptr<BattleSkill>) { ++requests; });
  ASSERT_TRUE(RunUntil([&] { return second->CanReleaseSkillProperty.GetValue(); }));
  // While the battle is paused, choosing a ready skill sends no request. The same choice after the
  // pause sends one, so the refused attempt must not have used the skill up.
  battle.SetPauseBattle(true);
  screen.SkillList.SelectItem(1);
  EXPECT_EQ(requests, 0);
  battle.SetPauseBattle(false);
  screen.SkillList.SelectItem(1);
  EXPECT_EQ(requests, 1);
  Loop::RunSeconds(1.5f);
  EXPECT_FALSE(second->CanReleaseSkillProperty);
  // 1.5 seconds hold one whole second, so a cooldown of 10, say, would read 9.
  EXPECT_EQ(second->CDProperty, second->BattleSkill->SkillData->CoolDown - 1);
}

TEST_F(BattleScreen, ABoostGlowsOnceAndLeavesNothingBehind) {
  const Log::Capture log;
  const Handle<SceneObject> place = view.BuffEffectParentTrans[0];
  GiveBoost(AdvertisingType::AddAtkBuff);
  GiveBoost(AdvertisingType::AutoAttackBuff);
  Loop::RunFrames(3);
  EXPECT_EQ(place->ChildCount(), 0) << "while the function is locked";

  Allow(FunctionEnum::AdAtk);
  Allow(FunctionEnum::AdAuto);
  // One place is missing from here on; the refresh must cope with the shorter list without logging
  // an error.
  view.BuffEffectParentTrans.pop_back();
  screen.RefreshPlayerBuff();
  // Hidden in the frame in which the glow was asked for, so it arrives when there is no shown
  // screen to put it on. The next Show must end with exactly one glow, not with two.
  screen.Hide();
  Loop::RunFrames(3);
  EXPECT_EQ(place->ChildCount(), 0) << "hidden while the glow was loading";

  screen.Show(nullptr);
  Loop::RunFrames(5);
  EXPECT_EQ(place->ChildCount(), 1);
  EXPECT_THAT(screen.AtkAdItem->RemainTimeProperty.GetValue(), testing::StartsWith("02:0"));
  EXPECT_TRUE(screen.AutoAdItem->IsActiveProperty);
  EXPECT_EQ(log.Errors, 0) << log.Text;
}

TEST_F(BattleScreen, TheChampionshipCountsAgainAfterItsLastSecond) {
  Allow(FunctionEnum::Champion);
  ChampPlayer& player = *ServerExchangeManager::Instance()->LocalPlayer;
  const auto join = [&](int milliseconds) {
    player.PlayerState = ChampPlayerState::PartIn;
    player.RankRemainTime = milliseconds;
    Messenger::Broadcast(E_MissionRefresh);
  };
  // 800 milliseconds hold no whole second, so the championship counts as over at once. The second
  // join then shows that a new countdown can start after such an end.
  join(800);
  EXPECT_EQ(player.PlayerState, ChampPlayerState::NotNamed);
  join(2000);
  EXPECT_EQ(screen.RankRemainTimesProperty.GetValue(), "00:00:01");
  Loop::RunSeconds(1.2f);
  EXPECT_EQ(screen.RankRemainTimesProperty.GetValue(), "Not joined");
}

TEST_F(BattleScreen, TheTaskBarUnfoldsAtItsUnlockAndBearsATaskWithoutAnAward) {
  const Log::Capture log;
  Loop::RunSeconds(0.5f);
  screen.ChangeFoldingBar();
  Loop::RunSeconds(0.5f);
  EXPECT_TRUE(screen.IsFold);

  GuideBehaviour::UnlockFunctionByPveSid(3);
  Loop::RunSeconds(0.5f);
  EXPECT_FALSE(screen.IsFold);
  EXPECT_THAT(screen.MainTaskAwardProperty.GetValue(), testing::StartsWith("X"));

  JsonClass::Mission& task = *MissionManager::Instance()->MainTaskMissions.front();
  // Without an award the progress must still be renewed, and the empty dictionary must not cause
  // an error in the log.
  task.AwardDic.clear();
  task.Param = 1;
  Messenger::Broadcast(E_MissionRefresh);
  EXPECT_THAT(screen.MainTaskProgressProperty.GetValue(), testing::StartsWith("1/"));
  EXPECT_EQ(log.Errors, 0) << log.Text;
}

TEST_F(BattleScreen, TheTaskBarsCoinAwardFollowsTheIncomeEvenBehindAnotherTab) {
  Allow(FunctionEnum::TurretEdit);
  Allow(FunctionEnum::MainTask);
  MissionManager::Instance()->InitAll();
  constexpr int kCoinSid = 20001;
  JsonClass::Mission& task = *MissionManager::Instance()->MainTaskMissions.front();
  task.FirstAwardSid = kCoinSid;
  task.AwardDic.clear();
  task.AwardDic.Set(kCoinSid, 60);
  // Sets the income first and then builds the text, because the text of a coin award depends on
  // the income of that moment. The tests therefore call it before they read the screen.
  const auto shownAt = [&](int income) {
    Player::Instance()->AssignCoinAddSpeed(ToZVInt(income));
    return "X" + AwardBase(kCoinSid, 60).CountStr;
  };

  const std::string first = shownAt(3000);
  Messenger::Broadcast(E_MissionRefresh);
  EXPECT_EQ(screen.MainTaskAwardProperty.GetValue(), first);
  const std::string lower = shownAt(2000);
  // Makes sure that the income does change the text; otherwise the next check would hold even for
  // a screen that does not follow. No message is sent in between.
  EXPECT_NE(lower, first);
  EXPECT_EQ(screen.MainTaskAwardProperty.GetValue(), lower);

  OpenTab(BottomButtonType::TurretEdit);
  const std::string behind = shownAt(1000);
  OpenTab(BottomButtonType::Battlefield);
  EXPECT_EQ(screen.MainTaskAwardProperty.GetValue(), behind);
}

TEST_F(BattleScreen, ThePreviewPrefersAnythingToABoxButTakesItsWording) {
  auto& rows = SampleFactory::FuncionPreviewFactory.SampleList;
  // Both rows are held here by pointer, so they outlive the table that previewOf replaces.
  const auto turrets = rows.front();
  const auto box = SampleFactory::FuncionPreviewFactory.Find([](const auto& row) { return row.Conditions == 4; });
  const auto previewOf = [&](std::vector<std::shared_ptr<JsonClass::FunctionPreview>> table) {
    rows = std::move(table);
    Messenger::Broadcast(E_RefreshTurretData);
    return screen.FunctionTextProperty.GetValue();
  };
  EXPECT_EQ(previewOf({turrets, box}), "Stage 2 Unlock Turrets");
  // With the box first the turrets are still the ones previewed, at their stage 2, but in the
  // other wording, without Unlock. Alone in the table, the box is previewed at its own stage 76.
  EXPECT_EQ(previewOf({box, turrets}), "Stage 2 Turrets");
  EXPECT_FALSE(ViewManager::Instance()->IsBoxLocked);
  EXPECT_THAT(previewOf({box}), testing::StartsWith("Stage 76"));
  EXPECT_TRUE(ViewManager::Instance()->IsBoxLocked);
  previewOf({});
  EXPECT_TRUE(screen.IsClosedFunctionProperty);
}

TEST_F(BattleScreen, TheEventIsAnnouncedAndThenCountsDown) {
  constexpr std::int64_t kHour = DateTime::kMillisecondsPerHour;
  Allow(FunctionEnum::Activity);
  GeneralManager::GetManager<ActivityManager>()->CurrentActivities = {1};
  JsonClass::Activity& event = SampleFactory::ActivitySampleFactory.At(1);
  event.StartTime = ToolKit::GetTimeSpanWithKind(DateTime(2027, 2, 6, 12));
  event.EndShowTime = event.StartTime + 72 * kHour;
  // Moves the clock by setting the time of the last check, then sends a message that makes the
  // screen renew its tips. The message also reports 3 mails, which serves the later check that
  // locked mail shows no badge.
  const auto tipAt = [&](std::int64_t sinceStart) {
    ServerExchangeManager::Instance()->LastCheckTime = event.StartTime + sinceStart;
    Messenger::Broadcast(E_MailRedPoint, RedPointTypeEnum::Count, 3);
    return (screen.ActivityStartProperty ? screen.NewYearIconTipProperty : screen.NewYearIconPreTipProperty).GetValue();
  };
  // The rest is given in its largest whole unit: after 1 hour 71 hours remain, hence 2d; after 67
  // hours it is 5h; a quarter of an hour before the end it is 15m. A braced list is evaluated from
  // left to right, so the clock runs forward.
  const std::vector tips = {tipAt(-24 * kHour), tipAt(kHour), tipAt(67 * kHour), tipAt(72 * kHour - kHour / 4)};
  EXPECT_THAT(tips, ElementsAre("Opens 2/6", "2d left", "5h left", "15m left"));
  EXPECT_FALSE(screen.HasMailProperty) << "while mail is locked";

  const Log::Capture log;
  // A text whose placeholder has no matching value is shown as it stands, and the mistake is
  // logged once.
  Localization::ReplaceKey("Tip_NewYearIconTip", "{1} left");
  EXPECT_EQ(tipAt(kHour), "{1} left");
  EXPECT_EQ(log.Errors, 1);
  // The end itself no longer belongs to the event.
  tipAt(72 * kHour);
  EXPECT_FALSE(screen.HaveNewYearActivityProperty);
}

}  // namespace
}  // namespace game
