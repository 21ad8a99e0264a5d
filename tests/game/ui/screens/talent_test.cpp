/*
 * Tests the talent draw on the skill tab of a booted game. The fixture opens the tab, hands out
 * points and switches to the talent page; a test then starts a draw with OnClickUpgrade and mostly
 * lets 3 seconds pass for the flashes to end. The talent table is shared state: tests change its
 * levels, limits and weights to force the outcome of a draw that is otherwise random.
 */
#include "game/ui/screens/progression/skills/talent.h"

#include "engine/ui/controls/button.h"
#include "game/config/records.h"
#include "game/player/awards/pending_grant.h"
#include "game/player/player.h"
#include "game/player/services/mission_manager.h"
#include "game/ui/framework/warning.h"
#include "game/ui/screens/progression/skills/skill_edit.h"
#include "game/ui/screens/progression/turrets/turret_edit.h"
#include "running_game_fixture.h"

namespace game {
namespace {

constexpr int kPoints = 1000;

class TalentTest : public RunningGameTest {
 protected:
  TalentTest() {
    Player::Instance()->SetTalentPoint(kPoints);
    m_Tab.ToTalent();
  }

  // A finished draw adds one level, so the sum over the table counts the draws when all talents
  // start at 0.
  static int Levels() {
    int levels = 0;
    for (const auto& talent : SampleFactory::TalentSampleFactory) levels += talent->CurrentLevel;
    return levels;
  }

  // Each of these references is taken from the one before, so their order must stay. The base
  // class has booted the game by the time the first one opens the tab.
  SkillEditControl& m_Tab = GoToTab<SkillEditControl>();
  SkillEditView& m_TabView = dynamic_cast<SkillEditView&>(*m_Tab.View);
  TalentView& m_View = *m_TabView.TalentView;
  TalentControl& m_Talents = *m_View.ViewModel();
};

TEST_F(TalentTest, TheDrawFollowsTheWeightsAndAlwaysHasAResult) {
  TalentRows candidates = m_Talents.TalentBaseList.Items();
  candidates.resize(3);
  for (const auto& row : candidates) row->Talent->Weight = static_cast<float>(row->Index + 1);
  // Weights 1, 2 and 3 end at 1, 3 and 6, and a roll on an end still belongs to the lower talent:
  // 1 picks the first, 1.01 the second. A roll past the total, such as 6.001, falls to the last
  // talent instead of none.
  const std::pair<float, int> picks[] = {{0, 0}, {1, 0}, {1.01f, 1}, {3, 1}, {3.01f, 2}, {6, 2}, {6.001f, 2}};
  for (const auto& [roll, pick] : picks) EXPECT_EQ(TalentControl::GetFinalTalent(candidates, roll), pick) << roll;
}

TEST_F(TalentTest, OnlyTalentsBelowTheirMaximumAreDrawnAndNothingIsPaidWhenNoneIs) {
  for (const auto& talent : SampleFactory::TalentSampleFactory) talent->CurrentLevel = talent->MaxLevel;
  const auto lagging = m_Talents.TalentBaseList.GetItem(5);
  // Leaves a single talent below its maximum, so the draw has only one possible result.
  --lagging->Talent->CurrentLevel;
  m_Talents.OnClickUpgrade();
  Loop::RunSeconds(3);
  EXPECT_EQ(lagging->TalentLevelProperty.GetValue(), "MAX");
  EXPECT_EQ(m_Talents.UpTitleProperty.GetValue(), "Upgraded");
  m_Talents.OnClickUpClose();

  const int points = Player::Instance()->TalentPoint;
  m_Talents.OnClickUpgrade();
  // No talent is left to draw: the points stay, a warning appears and the button remains usable.
  Loop::RunFrames(2);
  EXPECT_EQ(Player::Instance()->TalentPoint, points);
  EXPECT_EQ(Screen<WarningControl>()->MsgProperty.GetValue(), "Max level");
  EXPECT_TRUE(m_View.UpButton->Interactable);
}

TEST_F(TalentTest, ARefusedDrawCountsTowardsNoAchievement) {
  MissionManager::Instance()->InitAll();
  const auto pointsCounted = [] {
    const auto isAboutPoints = [](const auto& row) {
      return row.MissionTarget() == MissionTargetType::TalentPointUseCount;
    };
    return SampleFactory::MissionSampleFactory.Find(isAboutPoints)->Param;
  };
  // Too few points for a draw, so the click is refused and must not reach the achievement's count.
  Player::Instance()->TalentPoint = 1;
  m_Talents.OnClickUpgrade();
  EXPECT_EQ(pointsCounted(), 0);

  Player::Instance()->TalentPoint = kPoints;
  m_Talents.OnClickUpgrade();
  EXPECT_GT(pointsCounted(), 0);
}

TEST_F(TalentTest, ADrawnTalentStrengthensTheRunningBattle) {
  for (const auto& talent : SampleFactory::TalentSampleFactory) {
    // A maximum of 0 takes a talent out of the draw, which leaves only the Strength ones.
    if (talent->TalentType != TalentType::Strength) talent->MaxLevel = 0;
  }
  const auto turret = Player::Instance()->GetCurrentMainTurret();
  const ZVInt before = turret->RealAtk();
  m_Talents.OnClickUpgrade();
  Loop::RunSeconds(3);
  EXPECT_TRUE(turret->RealAtk() > before * 1.04f);
}

TEST_F(TalentTest, ADrawEndsAndUnlocksTheTabsThoughItsTabIsLeft) {
  const auto barButton = Main().BottomButtonList.GetItem(0)->itemObject->GetComponent<Button>();
  m_Talents.OnClickUpgrade();
  EXPECT_FALSE(barButton->Interactable);
  EXPECT_FALSE(m_TabView.Skill->Interactable);

  GoToTab<TurretEditControl>();
  // Even with its object inactive the draw has to finish, or the buttons it locked would stay
  // locked.
  m_View.Owner()->SetActive(false);
  Loop::RunSeconds(3);
  EXPECT_EQ(Levels(), 1);
  EXPECT_TRUE(barButton->Interactable);
  EXPECT_TRUE(m_TabView.Skill->Interactable);
  EXPECT_FALSE(m_Tab.TagVisibleProperty);
}

/// A save cannot hold the draw, so a pause settles it as a quit does.
TEST_F(TalentTest, QuittingOrPausingDuringTheFlashesRaisesTheTalentOnce) {
  m_Talents.OnClickUpgrade();
  // Settles the running draw at once; the flashes that play on afterwards must not raise a second
  // level.
  PendingGrant::GrantUnwritable();
  EXPECT_EQ(Levels(), 1);
  Loop::RunSeconds(3);
  EXPECT_EQ(Levels(), 1);

  m_Talents.OnClickUpClose();
  m_Talents.OnClickUpgrade();
  PendingGrant::GrantAll();
  EXPECT_EQ(Levels(), 2);
  Loop::RunSeconds(3);
  EXPECT_EQ(Levels(), 2);
}

TEST_F(TalentTest, ABannedDrawKeepsTheButtonOffAfterTheResultCloses) {
  // Makes the next draw unavailable before the first one starts, so closing the result must not
  // switch the button back on.
  SampleFactory::TalentCountSampleFactory.At(2).Cost = 0;
  m_Talents.OnClickUpgrade();
  Loop::RunSeconds(3);
  m_Talents.OnClickUpClose();
  EXPECT_EQ(m_Talents.TalentCountNeedProperty.GetValue(), "Unavailable");
  EXPECT_FALSE(m_View.UpButton->Interactable);
}

TEST_F(TalentTest, TheTipGoesToItsLinesAnchorAndShowsWithoutOne) {
  for (const int index : {5, 11}) m_Talents.TalentBaseList.GetItem(index)->Talent->LevelUp();
  m_Talents.TalentBaseList.SelectItem(5);
  EXPECT_LT(glm::distance(m_View.Tip->Position(), m_View.Pos[1]->Position()), 0.01f);
  EXPECT_EQ(m_Talents.TipCurProperty.GetValue(), "Now:Skill power +6%");

  // Takes away the last anchor, the one for the line of talent 11. The tip then has no place to
  // move to but must still fill in its text.
  m_View.Pos.pop_back();
  m_Talents.TalentBaseList.SelectItem(11);
  EXPECT_EQ(m_Talents.TalentNameProperty.GetValue(), "Giant Slayer");
}

}  // namespace
}  // namespace game
