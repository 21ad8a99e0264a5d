/*
 * Drives the game's developer tools as a person would, by keys and by buttons, and checks their
 * effect on the player, the battle and the sample tables. Most tests boot a whole game and read
 * its singletons, so the steps within a test share one state and build on each other. Tables pair
 * each key or command with a condition that must be false before the action and true after it. The
 * last test needs no booted game: it steps a reviewer through a list of assets.
 */
#include "game/app/gm/zv_gm_tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/loop.h"
#include "engine/ui/controls/input_field.h"
#include "game/app/gm/asset_group_reviewer.h"
#include "game/app/gm/developer_panels.h"
#include "game/app/gm/zv_gm_tools_screen.h"
#include "game/battle/scene/camera/tb_orbit.h"
#include "game/config/records.h"
#include "game/core/common_define.h"
#include "game/player/player.h"
#include "game/player/services/hero_manager.h"
#include "game/ui/framework/warning.h"
#include "support/booted_game.h"

namespace game {
namespace {

// Key down and key up both arrive before the next frame; the two frames then let the action and
// what follows from it happen.
void Press(std::string_view key) {
  Input::PressKey(key);
  Input::ReleaseKey(key);
  Loop::RunFrames(2);
}

// Open has to come before Fill and Click, which look names up below the screen it stored. The
// members' order counts: booted must exist before player and battle are bound to their instances.
class GameMaster : public testing::Test {
 protected:
  template <class Control>
  void Open() {
    UIManager::Instance()->Enter<Control>();
    Loop::RunFrames(2);
    // Read after the two frames, and again for each screen opened, since the handle belongs to the
    // view shown at that moment.
    screen = UIManager::Instance()->CurrentUIControl->View->Owner();
  }

  void Fill(std::string_view name, std::string text) {
    const auto field = screen->FindDescendant(name)->GetComponent<InputField>();
    // The steps of someone typing: focus, change, finish. EndEdit lets a control take the value
    // over when editing ends.
    field->Focus();
    field->SetText(std::move(text));
    field->EndEdit();
    Loop::RunFrames(2);
  }

  void Click(std::string_view name) {
    // Goes straight to the named object without a pointer position, so the layout of the screen
    // plays no part.
    Pointer::DeliverClick(screen->FindDescendant(name), {});
    Loop::RunFrames(5);
  }

  static std::size_t Turrets() { return Player::Instance()->CurretPlayerBase->TurretDic.size(); }

  support::BootedGame booted;
  Player& player = *Player::Instance();
  BattleSceneBehaviour& battle = *BattleSceneBehaviour::Instance();
  Handle<SceneObject> screen;
};

TEST_F(GameMaster, EachKeyActsOnlyWhileTheToolsAreOn) {
  const auto hasChips = [](const Player::ChipMap& chips, int kind) { return chips.At(kind)->PlayerOwnCount > 0; };
  // The order is part of the test. Q can prove that it clears the attackers because Space has just
  // brought some; T gives 10 turrets before E raises them to 19; M kills the base, so it comes
  // after everything that needs it alive.
  const std::pair<const char*, std::function<bool()>> kKeys[] = {
      {"Space", [&] { return battle.AttackerCount > 0; }},
      {"Q", [&] { return battle.AttackerCount == 0; }},
      {"Y", [&] { return !player.GetSkillByKind(3601)->IsLocked; }},
      {"U", [&] { return SampleFactory::HeroSampleFactory.At(7009).IsUnlocked(); }},
      {"P", [&] { return !player.GetSkillByKind(4101)->IsLocked; }},
      {"O", [&] { return hasChips(player.HeroChipDic, 7009); }},
      {"T", [&] { return Turrets() == 10; }},
      {"E", [&] { return Turrets() == 19; }},
      {"M", [&] { return player.CurretPlayerBase->IsDie(); }},
      {"D",
       [&] { return battle.AwardShowParameter || UIManager::Instance()->CurrentUIType->Name() == "AwardControl"; }},
  };
  for (const auto& [key, hasActed] : kKeys) {
    // Waits for a battle before each key except D, which follows the death of the base. The
    // std::string makes this a comparison of text, not of pointers.
    ASSERT_TRUE(support::RunUntil([&] { return battle.InBattle || key == std::string("D"); }));
    ZVGMTools::Instance()->IsActive = false;
    Press(key);
    EXPECT_FALSE(hasActed()) << key;
    ZVGMTools::Instance()->IsActive = true;
    Press(key);
    EXPECT_TRUE(hasActed()) << key;
  }
}

TEST_F(GameMaster, TheTurretKeysTakeTheRowsThereAre) {
  // A reference to the game's own table, so cutting it changes what the keys find.
  auto& rows = SampleFactory::TurretUnlockSampleFactory.SampleList;
  const int baseLevel = player.CurretPlayerBase->Level;
  ZVGMTools::Instance()->IsActive = true;
  rows.resize(3);
  Press("T");
  // With three rows left the key stops at 4 turrets instead of 10, without reading past the end.
  EXPECT_EQ(Turrets(), 4u);
  EXPECT_EQ(player.CurretPlayerBase->Level, 274);

  // Puts the level back, so that a change made by E would show.
  player.CurretPlayerBase->SetLevel(baseLevel);
  rows.clear();
  Press("E");
  // An empty table leaves both turrets and level as they were.
  EXPECT_EQ(Turrets(), 4u);
  EXPECT_EQ(player.CurretPlayerBase->Level, baseLevel);
}

TEST_F(GameMaster, RaisingATalentSaysWhyItCannot) {
  const auto toast = [] { return UIManager::Instance()->GetUIControl<WarningControl>()->MsgProperty.GetValue(); };
  JsonClass::Talent& talent = SampleFactory::TalentSampleFactory.At(3);
  struct Case {
    int Sid, LevelBefore, LevelAfter;
    const char* Toast;
  };
  // An unknown sid, a talent already at its highest level, and one with room to rise. Just the
  // last gains a level, from 0 to 1.
  const Case kCases[] = {{987654, talent.MaxLevel, talent.MaxLevel, "未找到sid为987654的天赋"},
                         {3, talent.MaxLevel, talent.MaxLevel, "天赋已达满级"},
                         {3, 0, 1, "升级成功"}};
  for (const Case& test : kCases) {
    talent.SetCurretLevel(test.LevelBefore);
    ZVGMTools::UpgradeTalent(test.Sid);
    Loop::RunFrames(2);
    EXPECT_EQ(toast(), test.Toast);
    EXPECT_EQ(talent.CurrentLevel, test.LevelAfter) << test.Toast;
    // The old warning has to be gone before the next case, or its text could be read in place of
    // the new one.
    ASSERT_TRUE(support::RunUntil([] { return !UIManager::Instance()->ShowWarning; }, 3));
  }
}

TEST_F(GameMaster, EachCommandOfTheScreenActs) {
  Open<ZVGMToolsControl>();
  // The tools' screen pauses the battle while it is open, and closing it must lift the pause.
  EXPECT_TRUE(BattleSceneBehaviour::PauseBattle());
  Click("Close");
  EXPECT_EQ(UIManager::Instance()->CurrentUIType->Name(), "MainScreenControl");
  EXPECT_FALSE(BattleSceneBehaviour::PauseBattle());

  Open<ZVGMToolsControl>();
  // The commands below read these fields when clicked, so they are filled once, up front: AddChip,
  // for example, takes 25 of item 30001.
  Fill("Stage", "37");
  Fill("ItemSid", "30001");
  Fill("ItemCount", "25");
  Fill("HeroLevel", "12");
  Fill("TalentSid", "3");

  // Each condition must be false before its click, which fixes the order of the pairs: the guide
  // is enabled and then disabled, while the function lock and the music start enabled and are
  // disabled first. ClearSaveData comes last because it removes the player's save.
  const std::pair<const char*, std::function<bool()>> kCommands[] = {
      {"AddChip", [] { return SampleFactory::AwardsSampleFactory.At(30001).PlayerOwnCount() == 25; }},
      {"SetHeroLevel", [] { return GeneralManager::GetManager<HeroManager>()->Level == 12; }},
      {"UpgradeTalent", [] { return SampleFactory::TalentSampleFactory.At(3).CurrentLevel == 1; }},
      {"SetPVELevel", [&] { return battle.CurPVEData->Level > 30; }},
      {"AddCoin", [&] { return player.TalentPoint == 1073741823 && player.Diamond() == 1073741823; }},
      {"UnLockAllTurrets", [] { return Turrets() == 19; }},
      {"UnLockAllSkills", [&] { return !player.GetSkillByKind(3601)->IsLocked; }},
      {"UnLockAllHeros", [] { return SampleFactory::HeroSampleFactory.At(7009).IsUnlocked(); }},
      {"UnLockHandbook", [] { return SampleFactory::MonsterSampleFactory.SampleList.back()->IsUnlocked; }},
      {"EnableGuide", [] { return Setting::Instance()->GuideEnabled; }},
      {"DisableGuide", [] { return !Setting::Instance()->GuideEnabled; }},
      {"DisableLockFunction", [] { return !Setting::Instance()->FunctionLockEnabled; }},
      {"EnableLockFunction", [] { return Setting::Instance()->FunctionLockEnabled; }},
      {"DisableBGM", [] { return !CommonDefine::IsBGSoundOpen; }},
      {"EnableBGM", [] { return CommonDefine::IsBGSoundOpen; }},
      {"ClearSaveData", [&] { return !player.IsNeedSaveData && !Preferences::Instance().HasKey(player.UserID); }},
  };
  for (const auto& [command, hasActed] : kCommands) {
    EXPECT_FALSE(hasActed()) << command;
    Click(command);
    EXPECT_TRUE(hasActed()) << command;
  }
}

TEST_F(GameMaster, TheDeveloperPanelsEditTheOrbitAndTheUserId) {
  const float pitchSensitivity = TBOrbit::mainOrbit->pitchSensitivity;
  Open<CameraSettingControl>();
  Fill("YawSensitivity/Value", "33.5");
  // Closing the panel must carry over the yaw that was typed and leave the pitch as it was. 33.5
  // is exact in a float, so plain equality will do.
  Click("Close");
  EXPECT_EQ(TBOrbit::mainOrbit->yawSensitivity, 33.5f);
  EXPECT_EQ(TBOrbit::mainOrbit->pitchSensitivity, pitchSensitivity);

  Open<EditorLoginControl>();
  // Here the end of editing is enough; the panel is not closed.
  Fill("UserId", "typed");
  EXPECT_EQ(player.UserID, "typed");
}

TEST(AssetGroupReviewer, WalksItsEntriesOnTheSpaceBar) {
  const Log::Capture log;
  const auto reviewer = Instantiate("AssetGroupReviewer")->GetComponent<AssetGroupReviewer>();
  Loop::RunFrames(1);
  // The first entry has an object and a source whose two halves are split at the bar; the second
  // has neither, to show how a lost asset is reported.
  reviewer->Entries = {{Assets::Require<Template>("Badge")->Prototype(), "a", "Group|Widgets"}, {nullptr, "b", ""}};
  const auto current = [&] {
    return std::vector{reviewer->currentSourceType, reviewer->currentSource, reviewer->currentName,
                       reviewer->currentPath, reviewer->currentPosition};
  };
  // The first entry appears as soon as the routine starts, before a frame has run.
  reviewer->Start(reviewer->Review());
  EXPECT_TRUE(reviewer->Owner()->FindChild("Badge"));
  EXPECT_THAT(current(), testing::ElementsAre("Group", "Widgets", "Badge", "a", "1/2"));
  Press("Space");
  // Moving on removes the object of the entry before, so one asset is on show at a time.
  EXPECT_FALSE(reviewer->Owner()->FindChild("Badge"));
  EXPECT_TRUE(log.Contains("[2/2] (Missing)"));
  EXPECT_THAT(current(), testing::ElementsAre("(Missing)", "", "(Missing)", "b", "2/2"));
  Press("Space");
  EXPECT_TRUE(reviewer->isFinished);
  // After the last entry the texts are emptied and do not keep showing 2/2.
  EXPECT_THAT(current(), testing::Each(""));
}

}  // namespace
}  // namespace game
