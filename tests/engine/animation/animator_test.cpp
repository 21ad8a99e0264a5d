/*
 * Checks how an Animator picks clips by its controller's rules, raises their events and blends
 * their poses, then how KeyframeAnimation plays a clip with no controller. The fixture spawns one
 * unit whose clips send their events to a ClipEventLog beside the Animator. Tests set parameters
 * or triggers, advance Loop and read the marks, the current clip or a child's height. The expected
 * numbers rest on a frame of a thirtieth of a second.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/keyframe_animation.h"
#include "engine/assets/template.h"
#include "engine/scene/loop.h"
#include "support/support.h"

namespace engine {
namespace {

using support::Spawn;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class ClipEventLog : public Component {
 public:
  std::vector<int> Marks;

  void Mark(int mark) { Marks.push_back(mark); }
  void Vanish() { Owner()->DestroyNow(); }

  // Clip events find their receiver by these registered names: an event with name Mark and int 2
  // ends as Mark(2).
  static void Describe(Type<ClipEventLog>& type) {
    type.Method("Mark", &ClipEventLog::Mark);
    type.Method("Vanish", &ClipEventLog::Vanish);
  }
};

const Registered<ClipEventLog> kTypes;

class AnimatorTest : public testing::Test {
 protected:
  // Fire lists its later event first, and its rule names a clip that does not exist before the
  // real one, so event order and the fallback are tested too.
  const Handle<SceneObject> unit = Spawn(R"(
    ClipEventLog: {}
    Animator:
      Controller:
        - {when: State == 6, to: Death, interrupt: true, fade: 0}
        - {on: Fire, to: [Missing, Fire], fade: 0}
        - {when: State == 2, to: Move, fade: 0}
        - {when: [State > 0, Tired == false], to: Idle, fade: 1}
      Clips:
        Idle: {loop: true, length: 1, Arm: {position: {0: [0, 4, 0]}}}
        Move: {loop: true, length: 0.1, events: [{time: 0, name: Mark, int: 0}], Leg: {position: {0: [0, 2, 0]}}}
        Fire: {length: 0.2, events: [{time: 0.2, name: Mark, int: 2}, {time: 0.1, name: Mark, int: 1}]}
        Death: {length: 1, events: [{time: 0.1, name: Vanish}, {time: 0.2, name: Mark, int: 6}]}
    children: [{name: Arm}, {name: Leg, position: [0, 1, 0]}])");
  // Both references point into the unit, so they must be declared after it and are dead once it is
  // destroyed.
  Animator& animator = *unit->GetComponent<Animator>();
  std::vector<int>& marks = unit->GetComponent<ClipEventLog>()->Marks;

  float HeightOf(std::string_view child) const { return unit->FindChild(child)->LocalPosition().y; }
};

TEST_F(AnimatorTest, AThirdOfASecondRaisesEveryEventAcrossClipsAndLoops) {
  animator.SetInteger("State", 2);
  animator.SetTrigger("Fire");
  animator.SetTrigger("Unknown");
  // Fire fills the first 0.2 s and gives 1 and 2. The remaining 0.133 s belong to Move, whose
  // event at time 0 is raised on entry and again at its loop after 0.1 s.
  Loop::Step(1.0f / 3);
  EXPECT_THAT(marks, ElementsAre(1, 2, 0, 0));
  EXPECT_EQ(animator.CurrentClip(), "Move");

  marks.clear();
  // Four frames at tenfold speed are 1.333 s. Move already stands at 0.033 s, so it reaches 1.367
  // s and starts anew 13 times.
  animator.Speed = 10;
  Loop::RunFrames(4);
  EXPECT_EQ(marks.size(), 13u);
}

TEST_F(AnimatorTest, ASwingThatIsTriggeredEveryFrameStillLands) {
  for (int frame = 0; frame < 30; ++frame) {
    animator.SetTrigger("Fire");
    Loop::RunFrames(1);
  }
  // Restarting on every trigger would never reach the event at 0.1 s. Only five whole swings fit
  // into the 30 frames, so seven hits also need swings that give way before their full length.
  EXPECT_GE(std::ranges::count(marks, 1), 7);
}

TEST_F(AnimatorTest, SpeedZeroFreezesAndPlayRestarts) {
  EXPECT_TRUE(animator.Play("Fire"));
  EXPECT_FALSE(animator.Play("Missing"));
  animator.Speed = 0;
  Loop::RunFrames(30);
  EXPECT_THAT(marks, IsEmpty());
  animator.Speed = 1;
  Loop::RunFrames(30);
  animator.Play("Fire");
  Loop::RunFrames(30);
  EXPECT_THAT(marks, ElementsAre(1, 2, 1, 2));
}

TEST_F(AnimatorTest, AFadeBlendsPosesAndThenLeavesUnanimatedPartsAlone) {
  animator.SetInteger("State", 2);
  Loop::RunFrames(1);
  animator.SetInteger("State", 1);
  animator.SetBool("Tired", true);
  // No rule fits State 1 while Tired is set, so Move stays.
  Loop::RunFrames(1);
  EXPECT_EQ(animator.CurrentClip(), "Move");

  animator.SetBool("Tired", false);
  // Half of the one-second fade: Arm is midway between its rest height 0 and Idle's 4, Leg midway
  // between Move's 2 and its rest height 1.
  Loop::RunFrames(15);
  EXPECT_NEAR(HeightOf("Arm"), 2, 1e-3f);
  EXPECT_NEAR(HeightOf("Leg"), 1.5f, 1e-3f);
  Loop::RunFrames(20);
  EXPECT_EQ(HeightOf("Leg"), 1);
  // Idle has no track for Leg, so once the fade is over a height set from outside must survive the
  // next frame.
  unit->FindChild("Leg")->SetLocalPosition({0, 7, 0});
  Loop::RunFrames(1);
  EXPECT_EQ(HeightOf("Leg"), 7);
}

TEST_F(AnimatorTest, DeathInterruptsAndAnEventMayDestroyTheUnit) {
  animator.Play("Fire");
  animator.SetInteger("State", 6);
  // Vanish at 0.1 s destroys the unit in the middle of this step, with the event at 0.2 s still
  // ahead in the same step.
  Loop::Step(1.0f / 3);
  EXPECT_FALSE(unit);
}

TEST(AnimatorTemplates, MistakesNameTheirLine) {
  for (const char* mistake :
       {"Controller: [{to: A, when: State = 2}]", "Controller: [{on: Fire}]", "Controller: Nowhere",
        "Clips: {A: {.: {scale: {1: 1, 0: 2}}}}", "Clips: {A: {.: {colour: {0: 1}}}}"}) {
    EXPECT_THAT([&] { Template("Broken", std::string("Animator:\n  ") + mistake); },
                ThrowsMessage<DataError>(HasSubstr(":2")))
        << mistake;
  }
}

TEST(AnimatorTemplates, TheUnitControllerTakesAMonsterThroughItsLife) {
  const Handle<Animator> animator =
      Spawn("{model: monster_crawler, Animator: {Controller: Unit}}")->GetComponent<Animator>();
  const auto clipAfter = [&](int state, const char* trigger, int frames) {
    animator->SetInteger("State", state);
    animator->SetTrigger(trigger);
    Loop::RunFrames(frames);
    return animator->CurrentClip();
  };
  EXPECT_GT(animator->ClipLength("Land"), 0);
  EXPECT_EQ(clipAfter(0, "", 1), "Born");
  EXPECT_EQ(clipAfter(-1, "Land", 1), "Land");
  // Land has to run out before Move can follow, hence the many frames.
  EXPECT_EQ(clipAfter(2, "", 60), "Move");
  EXPECT_EQ(clipAfter(3, "Fire2", 2), "Fire");
  EXPECT_EQ(clipAfter(6, "", 1), "Death");
  EXPECT_EQ(clipAfter(0, "", 1), "Born");
}

TEST(KeyframeAnimations, AWholeSpinTurnsAllTheWayAndDisablingLeavesTheLastPose) {
  const Handle<SceneObject> object =
      Spawn("KeyframeAnimation: {Clips: {Grow: {.: {scale: {0: 0, 1: 2}, rotation: {0: 0, 1: [0, 360, 0]}}}}}");
  KeyframeAnimation& animation = *object->GetComponent<KeyframeAnimation>();
  EXPECT_EQ(animation.Length(), 1);
  // 18 frames are 0.6 of the clip: scale 1.2 and 216 degrees. Blending the two end rotations as
  // quaternions would show no turn, since 0 and 360 degrees are the same pose.
  Loop::RunFrames(18);
  EXPECT_NEAR(object->LocalScale().x, 1.2f, 1e-3f);
  EXPECT_NEAR(object->EulerAngles().y, 216, 0.2f);
  animation.SetEnabled(false);
  EXPECT_EQ(object->LocalScale(), Vector3(2));
}

}  // namespace
}  // namespace engine
