/// The tutorial's runtime and overlay, on small tables of their own, over a real battle.
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/battle/scene/skills/player_trigger_skill.h"
#include "game/battle/scene/skills/trigger_skills.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/config/table_check.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/tutorial/guide_condition.h"
#include "game/tutorial/overlay/guide_mask.h"
#include "game/tutorial/steps/trigger_group.h"
#include "game/ui/framework/ui_manager.h"
#include "support/battle.h"
#include "support/tables.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Event 1 is met by reaching level 5 or more and event 2 by the offer of a free box. Event 3 has a
// type that the runtime rejects, for the tests of bad rows.
constexpr char kEvents[] = R"([{Sid: 1, Type: 15, Param1: "5"}, {Sid: 2, Type: 8}, {Sid: 3, Type: 18}])";
// Actions 1 and 2 pause and resume the battle, 5 finishes the guide, and 6 records it as finished
// but lets it run on. Type 3 shows a gesture and type 4 a talk, which action 10 takes away again.
// Actions 8 and 9 call each other back, and 12 has no usable type, both on purpose.
constexpr char kActions[] = R"([
  {Sid: 1, Type: 1, Param1: "true"},
  {Sid: 2, Type: 1, Param1: "false"},
  {Sid: 3, Type: 3, Param2: UI2D/Target, Param5: "true"},
  {Sid: 4, Type: 4, Param1: "true"},
  {Sid: 5, Type: 5},
  {Sid: 6, Type: 6},
  {Sid: 7, Type: 3, Param3: "0,1", Param4: "200,300,400,400"},
  {Sid: 8, Type: 1, Param1: "true", CallBackActionSid: 9},
  {Sid: 9, Type: 5, CallBackActionSid: 8},
  {Sid: 10, Type: 4},
  {Sid: 11, Type: 3},
  {Sid: 12, Type: 0}])";

// The place of Target in the screen built by Arm, and the centre of the area in action 7. The
// three have to be changed together.
constexpr Vector2 kTarget(200, 300);

class Tutorial : public testing::Test {
 protected:
  // Replaces the four tables together because they refer to each other: guides list steps, and
  // steps name events and actions by Sid.
  static void UseTables(std::string_view guides, std::string_view steps) {
    support::ReplaceTable("Guide", guides);
    support::ReplaceTable("Trigger", steps);
    support::ReplaceTable("Event", kEvents);
    support::ReplaceTable("Action", kActions);
  }

  // Sets up a battle, a screen and the guides, in that order, after the tables are in place. The
  // finished list and the switch let a test begin in the middle of a player's progress.
  void Arm(std::string_view guides, std::string_view steps, std::vector<int> finished = {}, bool enabled = true) {
    UseTables(guides, steps);
    support::StartEmptyBattle();
    const auto screen = support::Spawn(R"(
      name: UI2D
      anchor: center
      Canvas: {Depth: 100}
      Raycaster: {}
      children:
        - {name: Behind, anchor: stretch, touch: true, Button: {}}
        - {name: ShadeBG, anchor: stretch, touch: true}
        - {name: Target, at: [200, 300], size: [300, 100], touch: true, Button: {}}
        - {name: Guide, anchor: stretch})",
                                       UIManager::Instance()->Owner());
    m_Target = screen->FindChild("Target");
    m_Target->GetComponent<Button>()->Clicked.Add([this] { ++m_TargetClicks; });
    // Behind stretches over the whole canvas, so a tap that gets through the layers above it fails
    // the test wherever it lands.
    screen->FindChild("Behind")->GetComponent<Button>()->Clicked.Add([] { ADD_FAILURE() << "Clicked past the BG"; });

    Setting::Instance()->GuideEnabled = enabled;
    Guides().GuideParent = screen->FindChild("Guide");
    Guides().FinishedGuides = std::move(finished);
    // Sent last, so that its listeners find the switch, the parent and the finished list already
    // set.
    Messenger::Broadcast(EGameEvent::E_GotOffLineAward);
    Loop::RunFrames(2);
  }

  static GuideBehaviour& Guides() { return *GuideBehaviour::Instance(); }
  // The mask sits on the hole, whose parent holds the finger and the talk as well. There has to be
  // a current mask, so call this after Arm.
  static SceneObject& Overlay() { return *GuideMask::Current->Owner()->Parent(); }
  static void ReachLevel(int level) { Messenger::Broadcast(EGameEvent::E_LevelReach, level); }
  static void OfferBox() { Messenger::Broadcast(EGameEvent::E_FreeBox); }

  /// In interface units.
  static void Stroke(Vector2 from, Vector2 to) {
    // Press, move and release fall in separate frames, so that the input is seen as three events.
    // The two frames at the end let the overlay react.
    Input::PressPointer(0, Canvas::WorldToScreen(from));
    Loop::RunFrames(1);
    Input::MovePointer(0, Canvas::WorldToScreen(to));
    Loop::RunFrames(1);
    Input::ReleasePointer(0, Canvas::WorldToScreen(to));
    Loop::RunFrames(2);
  }
  static void Tap(Vector2 point) { Stroke(point, point); }

  Handle<SceneObject> m_Target;
  int m_TargetClicks = 0;
};

TEST_F(Tutorial, OnlyAnOpeningStepStartsAGuideAndOneRunsAtATime) {
  // Guide 1 is already finished, guide 2 lists a step 99 that does not exist, and guide 3 is of
  // another type. The three opening steps wait for the same event.
  Arm("[{Sid: 1, Type: 1, Triggers: '11'}, {Sid: 2, Type: 1, Triggers: '21,22,99'}, {Sid: 3, Type: 2, Triggers: '31'}]",
      R"([{Sid: 11, EventSids: "1"}, {Sid: 21, EventSids: "1"}, {Sid: 22, EventSids: "2", ActionSids: "5,1"},
          {Sid: 31, EventSids: "1"}])",
      {1});
  // The box belongs to step 22, which is not the first of its guide, and level 4 is below the 5
  // that event 1 asks for. Neither starts anything.
  OfferBox();
  ReachLevel(4);
  EXPECT_EQ(Guides().CurrentGuideSid, 0);
  ReachLevel(5);
  // Guides 2 and 3 could both start now, but 2 comes first and 3 has to wait.
  EXPECT_EQ(Guides().CurrentGuideSid, 2);

  // Step 22 runs actions 5 and 1 in that order. The pause comes after the guide has ended and must
  // still happen.
  OfferBox();
  EXPECT_TRUE(BattleSceneBehaviour::PauseBattle()) << "A step goes on after it has finished its own guide";
  ReachLevel(6);
  EXPECT_EQ(Guides().CurrentGuideSid, 3);
  Guides().Finish(0);
  ReachLevel(7);
  EXPECT_EQ(Guides().CurrentGuideSid, 0);
  // Guide 3 has run and ended but is not recorded, unlike guide 2. Guide 1 was put there by Arm.
  EXPECT_THAT(Guides().FinishedGuides, ElementsAre(1, 2));
}

TEST_F(Tutorial, SwitchedOffItStartsNoGuide) {
  Arm("[{Sid: 1, Type: 1, Triggers: '11'}]", R"([{Sid: 11, EventSids: "1", ActionSids: "1"}])", {}, false);
  ReachLevel(5);
  EXPECT_EQ(Guides().CurrentGuideSid, 0);
  EXPECT_FALSE(BattleSceneBehaviour::PauseBattle());
}

TEST_F(Tutorial, AStoreGuideGoesOnListeningUntilTheNextFinish) {
  Arm("[{Sid: 1, Type: 1, Triggers: '11,12'}]",
      R"([{Sid: 11, EventSids: "1", ActionSids: "6"}, {Sid: 12, EventSids: "2", ActionSids: "1"}])");
  ReachLevel(5);
  EXPECT_EQ(Guides().CurrentGuideSid, 1);
  OfferBox();
  EXPECT_TRUE(BattleSceneBehaviour::PauseBattle());
  Guides().Finish(1);
  // The first entry comes from action 6 and the second from the call to Finish, so the list can
  // hold a guide twice.
  EXPECT_THAT(Guides().FinishedGuides, ElementsAre(1, 1));
}

TEST_F(Tutorial, TheHoleFollowsItsTargetAndPassesItOneClick) {
  Arm("[{Sid: 1, Type: 1, Triggers: '11,12'}]",
      R"([{Sid: 11, EventSids: "1", ActionSids: "1,3", NextSid: 12}, {Sid: 12, ActionSids: "2,5"}])");
  ReachLevel(5);
  // Moves the target after the hole has opened on it. A tap at the old place must now do nothing,
  // and the frames it runs give the hole time to follow.
  m_Target->SetLocalPosition({-200, -300, 0});
  Tap(kTarget);
  // The target is 300 by 100, and the hole is 10 smaller each way.
  EXPECT_EQ(GuideMask::Current->RectTrans->Size(), Vector2(290, 90));
  EXPECT_EQ(Guides().CurrentGuideSid, 1);

  // The moved target lies at (-200, -300). The click reaches its button and also leads to step 12,
  // which resumes the battle and finishes the guide.
  Tap(-kTarget);
  EXPECT_EQ(m_TargetClicks, 1);
  EXPECT_FALSE(Overlay().IsActive());
  EXPECT_FALSE(BattleSceneBehaviour::PauseBattle());
  EXPECT_THAT(Guides().FinishedGuides, ElementsAre(1));
}

TEST_F(Tutorial, AGestureOutlivesItsGuideAndOneTapClearsIt) {
  Arm("[{Sid: 1, Type: 1, Triggers: '11,12'}]",
      R"([{Sid: 11, EventSids: "1", ActionSids: "3", NextSid: 12}, {Sid: 12, ActionSids: "1"}])");
  ReachLevel(5);
  // Ends the guide while its gesture is still on the screen. The next tap has to reach the button
  // and clear the overlay, but must not lead on to step 12, which would pause the battle.
  Guides().Finish(1);
  Tap(kTarget);
  EXPECT_EQ(m_TargetClicks, 1);
  EXPECT_FALSE(Overlay().IsActive());
  EXPECT_FALSE(BattleSceneBehaviour::PauseBattle());
}

TEST_F(Tutorial, ADragWithinAnEighthOfATurnFinishesTheGuide) {
  Arm("[{Sid: 1, Type: 1, Triggers: '11'}]", R"([{Sid: 11, EventSids: "1", ActionSids: "7"}])");
  ReachLevel(5);
  // The wanted direction is straight up. A drag of (104, 100) is about 46 degrees off it and is
  // refused, while (96, 100) is about 44 degrees off and is accepted.
  Stroke(kTarget, kTarget + Vector2(104, 100));
  EXPECT_EQ(Guides().CurrentGuideSid, 1);
  Stroke(kTarget, kTarget + Vector2(96, 100));
  EXPECT_EQ(Guides().CurrentGuideSid, 0);
  Tap(kTarget);
  // Neither the strokes, which begin on the target, nor the tap after them may click its button.
  EXPECT_EQ(m_TargetClicks, 0);
}

TEST_F(Tutorial, ATalkLeftByATapElsewhereTakesItsButtonAlong) {
  // Action 11 is a gesture without a target, so a tap anywhere leads on to step 12. That step
  // takes the talk away and points at the target.
  Arm("[{Sid: 1, Type: 1, Triggers: '11,12'}]",
      R"([{Sid: 11, EventSids: "1", ActionSids: "11,4", NextSid: 12}, {Sid: 12, ActionSids: "10,3"}])");
  ReachLevel(5);
  EXPECT_TRUE(Overlay().FindChild("Head/Button")->IsActive());
  Tap(kTarget);
  // The tap lands on the target but is used up by the change of step, so the button gets no click.
  EXPECT_EQ(m_TargetClicks, 0);
  EXPECT_TRUE(Overlay().FindChild("Finger")->IsActive());
  EXPECT_FALSE(Overlay().FindChild("Head/Button")->IsActive());
}

TEST_F(Tutorial, TheHoleIsInsetUnlessThinAndTheDialogClearsTheFinger) {
  struct Case {
    const char* Area;
    bool FingerUp;
    float VerticalOffset;
    Vector2 Hole;
  };
  // An area is x, y, width and height. The hole loses 10 on both axes, so 200 by 100 becomes 190
  // by 90 and 11 by 11 becomes 1 by 1. With a width of 8 that would give -2, so the thin area
  // keeps its full size on both axes.
  const Case cases[] = {
      {"540,960,200,100", true, 0, {190, 90}},
      {"-100,40,8,40", false, 50, {8, 40}},
      {"0,0,11,11", true, 0, {1, 1}},
  };
  // Empty tables still bring up the overlay, but no guide can interfere with the actions run by
  // hand below.
  Arm("[]", "[]");
  const auto trigger = std::make_shared<JsonClass::Trigger>();
  SceneObject& finger = *Overlay().FindChild("Finger");
  SceneObject& dialog = *Overlay().FindChild("Head");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Area);
    const auto row = std::make_shared<JsonClass::Action>();
    row->Type = static_cast<int>(ZV::ActionTypeEnum::ShowGesture);
    row->Param4 = test.Area;
    row->Param5 = test.FingerUp ? "true" : "false";
    row->Param6 = ToText(test.VerticalOffset);
    row->Init();
    ZV::Action::LoadAction(row, trigger)->Excute();

    const SceneObject& hole = *GuideMask::Current->Owner();
    EXPECT_EQ(GuideMask::Current->RectTrans->SizeDelta(), test.Hole);
    // The offset moves the finger alone. The hole stays on its area.
    EXPECT_EQ(finger.LocalPosition(), hole.LocalPosition() + kUp * test.VerticalOffset);
    // A half turn may be read as 180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::abs(finger.LocalEulerAngles().z), test.FingerUp ? 0 : 180, 0.01);
    EXPECT_EQ(dialog.LocalPosition().y < finger.LocalPosition().y, test.FingerUp) << "The dialog covers the finger";
  }

  // A talk may have a target too. It takes over the hole, hides the finger left by the last
  // gesture and puts the dialog below the target.
  const auto talk = std::make_shared<JsonClass::Action>();
  talk->Type = static_cast<int>(ZV::ActionTypeEnum::ShowNPCTalk);
  talk->Param1 = "true";
  talk->Param2 = "UI2D/Target";
  talk->Init();
  ZV::Action::LoadAction(talk, trigger)->Excute();
  Loop::RunFrames(1);
  EXPECT_FALSE(finger.IsActive());
  EXPECT_EQ(Vector2(GuideMask::Current->Owner()->Position()), Vector2(m_Target->Position()));
  EXPECT_LT(dialog.Position().y, m_Target->Position().y);
}

TEST_F(Tutorial, BadRowsAreLeftOutAndLoopingCallbacksAreCut) {
  const Log::Capture log;
  // Event 3 and the x are skipped, and event 1 still starts the guide. Action 12 is left out, then
  // 8 calls 9, which finishes the guide and calls 8 again, where the chain is cut. The guide is
  // therefore recorded once.
  Arm("[{Sid: 1, Type: 1, Triggers: '11'}]", R"([{Sid: 11, EventSids: "3,x,1", ActionSids: "12,8"}])");
  ReachLevel(5);
  EXPECT_THAT(Guides().FinishedGuides, ElementsAre(1));
  for (const char* line : {"event18 is error", "no such action type:None", "action 8 lead back"}) {
    EXPECT_THAT(log.Text, HasSubstr(line));
  }
}

TEST_F(Tutorial, TheContentCheckFindsBrokenChains) {
  // Step 12 pauses, has no action that resumes or finishes, and goes on to step 21, which the
  // guide does not list. Step 13 has no event and no step leads to it.
  UseTables("[{Sid: 1, Type: 1, Triggers: '12,13'}]",
            R"([{Sid: 12, EventSids: "1", ActionSids: "1,10", NextSid: 21}, {Sid: 13}, {Sid: 21}])");
  // No battle is started here, so the replaced tables have to be loaded by hand.
  support::LoadTables();
  const std::vector<std::string> problems = CheckTableLinks();
  for (const char* problem : {"ends in 1", "no step finishes", "never resumes", "nothing starts step 13",
                              "step 12 leads out", "only a gesture", "nothing closes", "Action 8, CallBackActionSid",
                              "Event 3, Type"}) {
    EXPECT_THAT(problems, Contains(HasSubstr(problem)));
  }
}

// Builds a condition from a row of its own and evaluates it at once. Init has to come before
// LoadCondition, as the row's fields are set by hand.
bool Holds(ZV::ConditionTypeEnum type, const char* parameter, int compare = 0) {
  const auto row = std::make_shared<JsonClass::Condition>();
  row->Type = static_cast<int>(type);
  row->Param1 = parameter;
  row->Compare = compare;
  row->Init();
  return ZV::Condition::LoadCondition(row, std::make_shared<JsonClass::Trigger>())->CheckCondition();
}

TEST(TutorialCondition, TheLevelIsComparedFromTheTablesSideAndMayBeMissing) {
  using enum ZV::ConditionTypeEnum;
  EXPECT_FALSE(Holds(CheckPVELevel, "3", 1));
  EXPECT_TRUE(Holds(CheckSkillOneCanRelease, "3001"));

  BattleSceneBehaviour& battle = support::StartBattle(3);
  // The parameter stands on the left: with 1 the test is 4 > 3, with 0 it is 3 == 3 and with -1 it
  // is 2 < 3. Another compare value, such as 2, is never met.
  EXPECT_TRUE(Holds(CheckPVELevel, "4", 1));
  EXPECT_FALSE(Holds(CheckPVELevel, "3", 1));
  EXPECT_TRUE(Holds(CheckPVELevel, "3", 0));
  EXPECT_TRUE(Holds(CheckPVELevel, "2", -1));
  EXPECT_FALSE(Holds(CheckPVELevel, "3", 2));
  // A battle may be running without level data. The condition is then unmet, just as without a
  // battle.
  battle.CurPVEData = nullptr;
  EXPECT_FALSE(Holds(CheckPVELevel, "4", 1));
}

TEST(TutorialCondition, TheOlderStartConditionCountsOnlyUpgradedSkillsThatThePlayerReleases) {
  const GuideCondition upgraded{TriggerType::SkillUpgraded};
  const JsonClass::Guide guide;
  EXPECT_FALSE(upgraded.CheckMeetCondition(guide)) << "No battle";

  support::StartEmptyBattle();
  const auto atLevel2 = [](std::shared_ptr<BattleSkill> skill) {
    skill->SkillData = std::make_shared<JsonClass::Skill>();
    skill->SkillData->Level = 2;
    return skill;
  };
  // A level 2 skill that the player does not release himself must not meet the condition. The one
  // added to the Attack slot next does.
  MainTurretBehaviour::MainTurretSkills.Set(SkillSubType::Defend, atLevel2(std::make_shared<LifePerTriggerSkill>()));
  EXPECT_FALSE(upgraded.CheckMeetCondition(guide));
  MainTurretBehaviour::MainTurretSkills.Set(SkillSubType::Attack, atLevel2(std::make_shared<PlayerTriggerSkill>()));
  EXPECT_TRUE(upgraded.CheckMeetCondition(guide));
  // The skills are static and would outlive this test, so both slots are emptied for the tests
  // that follow.
  for (const auto slot : {SkillSubType::Defend, SkillSubType::Attack}) MainTurretBehaviour::MainTurretSkills.Remove(slot);
}

}  // namespace
}  // namespace game
