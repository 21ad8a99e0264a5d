/// The pop-ups about turrets and the base, and the handbook, in a running game.
#include <gmock/gmock.h>

#include "engine/input/gestures.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "game/config/records.h"
#include "game/player/player.h"
#include "game/player/services/turret_manager.h"
#include "game/ui/screens/progression/base/base_up_success.h"
#include "game/ui/screens/progression/base/main_turret_change.h"
#include "game/ui/screens/progression/base/main_turret_detail.h"
#include "game/ui/screens/progression/handbook/handbook.h"
#include "game/ui/screens/progression/handbook/handbook_behavior.h"
#include "game/ui/screens/progression/turrets/turret_detail_attribute.h"
#include "game/ui/screens/progression/turrets/turret_make.h"
#include "game/ui/screens/progression/turrets/turret_star_up.h"
#include "running_game_fixture.h"

namespace game {
namespace {

constexpr int kGatling = 101;
constexpr int kStormCrown = 103;

class Armoury : public RunningGameTest {
 protected:
  static TurretMakeControl& OpenMake(bool isSwitch, int position) {
    return Open<TurretMakeControl>(std::make_shared<UITurretMakeShowParameter>(isSwitch, position));
  }
  static JsonClass::PlayerBase& Base() { return *Player::Instance()->CurretPlayerBase; }
  // Gives the factory's own row, not a copy: a level set through it is the level the game sees,
  // and it can be compared directly with what the base holds.
  static auto TurretRow(int sid) { return SampleFactory::TurretSampleFactory.Get(sid); }
};

TEST_F(Armoury, DetailCountsToTheNextTenthLevelAndSkipsMissingStars) {
  const auto turret = TurretRow(kGatling);
  // Taken out before the pop-up opens, so the feature list is built over a gap among the stars; 14
  // entries are still expected at both levels.
  SampleFactory::StarSampleFactory.SampleMap.erase(turret->StarSid + 4);
  // The target is the next tenth level above the current one, and the share counts from the tenth
  // below. Level 30 has already reached its tenth, so it aims at 40 with (30 - 30) / 10 = 0; level
  // 37 gives 7 / 10 = 0.7.
  for (const auto& [level, text, share] : {std::tuple{30, "30 / 40", 0.0f}, {37, "37 / 40", 0.7f}}) {
    turret->SetLevel(level);
    auto& detail = Open<TurretDetailControl>(std::make_shared<UITurretDetailShowParameter>(turret));
    EXPECT_EQ(detail.LevelProgressProperty.GetValue(), text);
    EXPECT_FLOAT_EQ(detail.LevelProgressValueProperty, share);
    EXPECT_EQ(detail.TurretFeatureList.Count(), 14);
    detail.OnClickClose();
  }
}

TEST_F(Armoury, AttributesThatDoNotApplyAreHidden) {
  const auto laser =
      SampleFactory::TurretSampleFactory.Find([](auto& row) { return row.WeaponType == WeaponType::Laser; });
  // The weapon is overwritten so that the result does not depend on the configured one. None of
  // the values set here is 6, so a field that slipped through as it stands could not be taken for
  // the expected text.
  JsonClass::Weapon& beam = *laser->WeaponList().front();
  beam.LifeTime = 3;
  beam.HitCD = 0.5f;
  beam.HitPower = 0;
  beam.ShutCount = 4;
  beam.HitRadius = 2;
  auto& sheet = Open<TurretDetailAttributeControl>(std::make_shared<UITurretDetailAttributeShowParameter>(laser));
  std::vector<std::string> shown;
  for (const auto& row : sheet.SpecialAttributeList.Items()) {
    if (row->itemObject->IsActive()) shown.push_back(row->CurrentValueProperty);
  }
  EXPECT_THAT(shown, testing::ElementsAre("6"));
}

TEST_F(Armoury, ShowingAHerosStarUpPutsTheStarIntoItsHalo) {
  const auto hero = SampleFactory::HeroSampleFactory[0];
  const auto hasHalo = [&] { return hero->StarLevel > 1 && !hero->Star()->HaloTypeList().empty(); };
  for (int star = 0; star < 10 && !hasHalo(); ++star) hero->StarUp();
  const auto isInAHalo = [&] {
    return std::ranges::any_of(GeneralManager::GetManager<TurretManager>()->HaloDic, [&](const auto& entry) {
      return entry.second->HeroStarDic.ValueOr(hero->Sid) == hero->Star();
    });
  };
  // The star-ups alone must not have filled the halo; otherwise the check after opening would
  // prove nothing about the pop-up.
  ASSERT_FALSE(isInAHalo());

  auto& result = Open<TurretStarUpControl>(std::make_shared<UITurretStarUpShowParameter>(hero, ZVInt::Zero, 1));
  EXPECT_TRUE(isInAHalo());
  EXPECT_NE(result.DamageProperty.GetValue(), result.NextDamageProperty.GetValue());
}

TEST_F(Armoury, AVariantUnlocksAtItsStarAndTheDetailFollowsTheChange) {
  auto& detail = Open<MainTurretDetailControl>();
  auto& choice = Open<MainTurretChangeControl>();
  choice.MainTurretList.SelectItem(1);
  choice.ConFirmChoose();
  EXPECT_NE(Base().MainTurret()->Sid, kStormCrown);

  while (Base().MainTurret()->StarLevel < TurretRow(kStormCrown)->UnLockStarLevel) Base().MainTurret()->StarUp(false);
  // The same control is shown again, so the reference in choice stays good. Its selection must be
  // back on row 0, although row 1 was picked last time.
  Open<MainTurretChangeControl>();
  EXPECT_EQ(choice.LastSelectedListItem, choice.MainTurretList.GetItem(0)) << "Not the row of the first showing";
  choice.MainTurretList.SelectItem(1);
  choice.ConFirmChoose();
  EXPECT_EQ(Base().MainTurret()->Sid, kStormCrown);
  EXPECT_EQ(detail.TurretNameProperty.GetValue(), "Storm Crown");
}

TEST_F(Armoury, CentresARowOfAListThatIsAsWideAsItsViewport) {
  auto& detail = Open<MainTurretDetailControl>();
  auto& view = *detail.View.As<MainTurretDetailView>();
  const auto row = detail.TurretFeatureList.GetItem(7)->itemObject->GetComponent<RectTransform>();
  view.CenterOnItem(row);
  Loop::RunFrames(2);
  // Min plus half the size is a centre, so this is the way from the viewport's centre to the
  // row's. Its length takes in both axes, so a sideways shift fails the test as well as a vertical
  // one.
  const Vector2 offset = row->ScreenBounds().Min + row->ScreenBounds().Size() / 2.0f -
                         view.ScrollRect->Viewport().ScreenBounds().Min -
                         view.ScrollRect->Viewport().ScreenBounds().Size() / 2.0f;
  EXPECT_LT(glm::length(offset), 1);
}

TEST_F(Armoury, MakingATurretLeavesThePlacedOneAloneAndTakesItsPrice) {
  // The placed turret stands at 40 and the base at 25, so neither can be mistaken for the 15
  // expected of the new turret.
  TurretRow(kGatling)->SetLevel(40);
  Base().Level = 25;
  auto& make = OpenMake(false, 2);
  EXPECT_EQ(TurretRow(kGatling)->Level, 40);

  const ZVInt price = TurretRow(kGatling)->GetNeedCoinWithLevel(15);
  // Exactly the price is refused: position 2 stays empty and the pop-up open. With three times the
  // price the turret is made and twice the price remains.
  Player::Instance()->AssignCoin(price);
  make.OnClickInstall();
  EXPECT_FALSE(Base().TurretDic.ValueOr(2));
  EXPECT_TRUE(make.IsShow());

  Player::Instance()->AssignCoin(price * 3);
  make.OnClickInstall();
  EXPECT_EQ(Base().TurretDic.ValueOr(2)->Level, 15);
  EXPECT_EQ(ToolKit::ConvertToK(Player::Instance()->Coin()), ToolKit::ConvertToK(price * 3 - price));
}

TEST_F(Armoury, SwitchingFillsAnEmptyPositionAndNeedsItsArgument) {
  // Opened without a parameter, the pop-up has no position to act on, so neither button may add a
  // turret.
  auto& make = Open<TurretMakeControl>();
  make.OnClickSwitch();
  make.OnClickInstall();
  EXPECT_EQ(Base().TurretDic.size(), 2u);
  make.OnClickClose();

  OpenMake(true, 1).OnClickSwitch();
  EXPECT_EQ(Base().TurretDic.ValueOr(1), TurretRow(kGatling)) << "The same turret is not replaced";
  OpenMake(true, 2).OnClickSwitch();
  EXPECT_EQ(Base().TurretDic.ValueOr(2)->Level, 1);
}

TEST_F(Armoury, EachAdvancementMustBeWatchedBeforeItCloses) {
  // The second round shows that the waiting time starts anew: a close after 2 seconds is ignored
  // again, and one half a second later is accepted.
  for (int showing = 0; showing < 2; ++showing) {
    auto& result = Open<BaseUpSuccessControl>();
    Loop::RunSeconds(2);
    result.OnClickClose();
    EXPECT_TRUE(result.IsShow());
    Loop::RunSeconds(0.5f);
    result.OnClickClose();
    EXPECT_FALSE(result.IsShow());
  }
}

TEST_F(Armoury, HandbookPacksEachTileAtTheFirstPlaceThatFits) {
  auto& pages = SampleFactory::HandbookSampleFactory.SampleList;
  // The tiles go into a grid five cells wide, 200 units to a cell, starting at x = 20. The 4x1
  // leaves one cell in the first row, so the 2x2 drops to y = -200 and the later 1x1 goes back up
  // to x = 20 + 4 * 200 = 820. The 6x1 is too wide for the grid and gets zero. The 5x8 needs whole
  // rows and starts below the 2x2, at 3 * -200 = -600.
  const std::pair<int, int> sizes[] = {{4, 1}, {2, 2}, {1, 1}, {6, 1}, {5, 8}, {1, 1}};
  pages.resize(std::size(sizes));
  for (std::size_t i = 0; i < pages.size(); ++i) std::tie(pages[i]->Width, pages[i]->Height) = sizes[i];
  // No tile is expected for this page, which is why six sizes lead to five places.
  pages.back()->MonsterID = 9999;

  auto& handbook = Open<HandbookControl>();
  std::vector<Vector3> places;
  for (const auto& tile : handbook.HandbookList.Items()) places.push_back(tile->PostionProperty);
  EXPECT_EQ(places, (std::vector<Vector3>{{20, 0, 0}, {20, -200, 0}, {820, 0, 0}, kZero, {20, -600, 0}}));
  EXPECT_EQ(handbook.HandbookList.GetItem(1)->RectProperty.GetValue(), Vector3(380, 380, 0));
  EXPECT_EQ(handbook.ContentRectProperty.GetValue(), Vector3(1000, 3600, 0));
}

TEST_F(Armoury, ViewerKeepsOnlyTheModelLastAskedFor) {
  HandbookBehavior& viewer = *HandbookBehavior::Instance();
  const auto page = SampleFactory::HandbookSampleFactory[0];
  // Three frames let pending loads finish, so a model that arrives late is counted too. The
  // camera's drag recognizer must be enabled exactly while no model is shown.
  const auto expectAfterLoading = [&](int models) {
    Loop::RunFrames(3);
    EXPECT_EQ(viewer.MonsterParent->ChildCount(), models);
    EXPECT_EQ(viewer.MainCamera->GetComponent<DragRecognizer>()->IsEnabled(), models == 0);
  };

  viewer.Show(page->ModelName, page);
  viewer.Hide();
  expectAfterLoading(0);
  viewer.Show("no_such_model", page);
  expectAfterLoading(0);
  viewer.Show("boss_ape", page);
  // Two requests in one frame: just the second model may remain, whichever of them finishes
  // loading first.
  viewer.Show(page->ModelName, page);
  expectAfterLoading(1);
  EXPECT_EQ(viewer.MonsterParent->Child(0)->Name(), page->ModelName);
  viewer.Hide();
  expectAfterLoading(0);
}

}  // namespace
}  // namespace game
