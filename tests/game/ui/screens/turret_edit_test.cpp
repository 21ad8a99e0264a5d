/// The turret tab, in a running game.
#include "game/ui/screens/progression/turrets/turret_edit.h"

#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/player/player.h"
#include "game/ui/framework/binding/data_context.h"
#include "running_game_fixture.h"

namespace game {
namespace {

class TurretTab : public RunningGameTest {
 protected:
  void SetUp() override {
    BattleSceneBehaviour::SetPauseBattle(true);  // So that no coins come in.
  }

  static TurretEditControl& Open() { return GoToTab<TurretEditControl>(); }
  // The main turret's row hangs on a widget of its own, so it is reached through the view and that
  // widget's data context. It is looked up on each call and so gives the model that is bound at
  // that moment.
  static TurretListItem& MainRow() {
    const auto* view = dynamic_cast<TurretEditView*>(Main().GetSubView(BottomButtonType::TurretEdit).Get());
    return dynamic_cast<TurretListItem&>(*view->MainTurret->GetComponent<WidItemDataContext>()->Model());
  }
  // Item 3 of the bottom buttons is the turret tab; its count tells how many purchases can be paid
  // there.
  static int Badge() { return Main().BottomButtonList.GetItem(3)->RedPointCountProperty; }
};

TEST_F(TurretTab, RefusesCoinsEqualToTheCostAndCountsWhatCanBePaid) {
  TurretEditControl& tab = Open();
  TurretListItem& row = *tab.PlayerBaseTurretList.GetItem(1);
  // Coins must exceed the cost; an equal amount isn't enough.
  Player::Instance()->AssignCoin(row.OperationCost);
  EXPECT_FALSE(row.BtnInteractableProperty);
  EXPECT_EQ(Badge(), 0);
  // The call goes past the disabled button, so the handler itself has to refuse.
  row.OnClickUpgrade();
  EXPECT_EQ(row.Turret->Level, 1);

  // Chips work the other way: exactly the cost is enough, which is why the base counts in the
  // badge below.
  Player::Instance()->AssignAdvancedChip(Player::Instance()->CurretPlayerBase->StarUpCost);
  // One coin over the cost is the smallest amount that buys the level.
  Player::Instance()->AssignCoin(row.OperationCost + ZVInt::One);
  EXPECT_TRUE(MainRow().BtnInteractableProperty);
  EXPECT_EQ(Badge(), 2) << "The side turret and the base, but not the main turret";
  row.OnClickUpgrade();
  EXPECT_EQ(row.Turret->Level, 2);
}

TEST_F(TurretTab, StopsAtTheNextStarAndShowsItOnceBought) {
  Player::Instance()->AssignCoin(ToZVInt(1e9));
  // Index 1 is the step of ten. From level 1 only nine levels remain until the star at level 10,
  // so the step is cut to X9.
  Open().TurretUpLevelList.SelectItem(1);
  EXPECT_EQ(Player::Instance()->TurretListIndex, 1);
  EXPECT_EQ(MainRow().UpgradeCountProperty.GetValue(), "Upgrade X9");
  MainRow().OnClickUpgrade();
  // The bar stays full for a moment after the purchase and only then starts over for the next
  // star.
  EXPECT_EQ(MainRow().LevelProgressValueProperty, 1.0f);
  Loop::RunSeconds(0.4f);
  EXPECT_EQ(MainRow().LevelProgressValueProperty, 0.0f);

  int announced = 0;
  Messenger::AddListener(EGameEvent::E_MainTurretStarUp, [&](int level) { announced = level; });
  // At level 10 the same button buys the star instead of a level; the event carries the level, 10,
  // and not the star.
  MainRow().OnClickUpgrade();
  EXPECT_EQ(announced, 10);
  EXPECT_EQ(MainRow().StarLevelProperty.GetValue(), "1");
  EXPECT_EQ(MainRow().TurretFeatureList.Count(), 2);
}

TEST_F(TurretTab, ARowWithoutAnObjectFollowsAnotherTurretOfEqualLevelAndStarsUpWithoutABanner) {
  Player::Instance()->AssignCoin(ToZVInt(1e9));
  const auto gun = SampleFactory::TurretSampleFactory.Get(101);
  const auto laser = SampleFactory::TurretSampleFactory.Get(201);
  Player::Instance()->CurretPlayerBase->UnlockTurret(laser, true);
  // Equal levels matter: a row that took an unchanged level for an unchanged turret would keep the
  // gun's icon after the second Refresh.
  gun->SetLevel(10);
  laser->SetLevel(10);

  // Made by hand, this row is bound to no widget, so the star-up must go through without an object
  // to show its banner on.
  const auto row = std::make_shared<TurretListItem>();
  row->Refresh(gun);
  row->Refresh(laser);
  EXPECT_EQ(row->TypeIconProperty.GetValue(), laser->GetTypeIcon());
  row->OnClickUpgrade();
  EXPECT_EQ(laser->StarLevel, 1);
  EXPECT_EQ(row->NewFeatureTipProperty.GetValue(), "");
}

TEST_F(TurretTab, ATurretWhoseStarRowsAreMissingShowsAnEmptyStripAndStillUpgrades) {
  Player::Instance()->AssignCoin(ToZVInt(1e9));
  const auto laser = SampleFactory::TurretSampleFactory.Get(201);
  laser->StarSid = 900000;  // No such rows.
  Player::Instance()->CurretPlayerBase->UnlockTurret(laser, true);
  laser->SetLevel(10);

  TurretEditControl& tab = Open();
  Loop::RunSeconds(0.2f);  // The strips of bound rows are filled a moment later.
  const auto rows = tab.PlayerBaseTurretList.Items();
  // Rows are matched by the turret object they hold, through the projection. The assertion must
  // stop the test if none is found, as the iterator is dereferenced next.
  const auto row = std::ranges::find(rows, laser, [](const auto& item) { return item->Turret; });
  ASSERT_NE(row, rows.end());
  EXPECT_EQ((*row)->TurretFeatureList.Count(), 0);
  (*row)->OnClickUpgrade();
  // At level 10 a turret would normally buy its star. Without star rows the click must buy level
  // 11 instead of getting stuck.
  EXPECT_EQ(laser->Level, 11);
  EXPECT_EQ((*row)->TurretFeatureList.Count(), 0);
}

TEST_F(TurretTab, AdvancesTheBaseWithExactlyEnoughChipsEvenWhenTheSavedStepIsUnknown) {
  Player& player = *Player::Instance();
  // The steps are 0, 1 and 2, so 7 matches none, and the row must fall back to buying one level.
  player.TurretListIndex = 7;
  player.AssignAdvancedChip(player.CurretPlayerBase->StarUpCost);
  Open().OnClickStarUP();
  EXPECT_EQ(player.CurretPlayerBase->StarLevel, 2);
  EXPECT_EQ(player.AdvancedChip(), 0);
  EXPECT_EQ(MainRow().UpgradeCountNum, 1);

  // The first advance spent all the chips, so this one must change nothing.
  Open().OnClickStarUP();
  EXPECT_EQ(player.CurretPlayerBase->StarLevel, 2);
}

}  // namespace
}  // namespace game
