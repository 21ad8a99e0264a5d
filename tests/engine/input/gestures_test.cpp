/*
 * Feeds pointer and wheel events into Input and checks which gestures reach a component on the
 * same object. The events wait in a queue, so a test first queues its input and then calls Heard,
 * which runs frames until the queue is empty and hands over the entries written since the last
 * call. GestureDiary writes each gesture as a short text, so order and amounts can be compared
 * together.
 */
#include "engine/input/gestures.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "support/support.h"

namespace engine {
namespace {

using testing::ElementsAre;

class GestureDiary : public Component {
 public:
  std::vector<std::string> Entries;

  // The recognizers send their gestures by these names. OnTurn differs from the others: the
  // fixture sets it as the drag recognizer's MessageName.
  static void Describe(Type<GestureDiary>& type) {
    type.Method("OnTap", &GestureDiary::OnTap);
    type.Method("OnTurn", &GestureDiary::OnTurn);
    type.Method("OnPinch", &GestureDiary::OnPinch);
  }

 private:
  void OnTap(const TapGesture& tap) { Entries.push_back(Format("tap {}", tap.Position.x)); }
  void OnTurn(const DragGesture& drag) { Entries.push_back(Format("{} {}", EnumName(drag.Phase), drag.DeltaMove.x)); }
  void OnPinch(const PinchGesture& pinch) { Entries.push_back(Format("pinch {0:F0}", pinch.Delta)); }
};

const Registered<GestureDiary> kTypes;

class GesturesTest : public testing::Test {
 protected:
  ~GesturesTest() override {
    // The filter is static and would otherwise still judge the touches of later tests.
    GestureRecognizer::TouchFilter = nullptr;
    m_Object->DestroyNow();
  }

  std::vector<std::string> Heard() {
    while (Input::HasWaitingEvents()) Loop::RunFrames(1);
    // Takes the entries out, so each call returns just what is new.
    return std::exchange(m_Object->GetComponent<GestureDiary>()->Entries, {});
  }

  Handle<SceneObject> m_Object = support::Spawn(
      "{GestureDiary: {}, TapRecognizer: {}, DragRecognizer: {MessageName: OnTurn}, PinchRecognizer: {}}");
};

TEST_F(GesturesTest, NoTapIsLostHoweverFastTheyCome) {
  for (const float x : {100.0f, 200.0f, 300.0f}) {
    Input::PressPointer(0, {x, 0});
    // A finger may slip by 3 and still tap. The tap is reported where it is released.
    Input::ReleasePointer(0, {x + 3, 0});
  }
  EXPECT_THAT(Heard(), ElementsAre("tap 103", "tap 203", "tap 303"));
}

TEST_F(GesturesTest, ASecondFingerTurnsADragIntoAPinchAndNeitherTaps) {
  Input::PressPointer(0, {100, 0});
  Input::MovePointer(0, {150, 0});
  EXPECT_THAT(Heard(), ElementsAre("Started 50"));
  Input::MovePointer(0, {160, 0});
  EXPECT_THAT(Heard(), ElementsAre("Updated 10"));
  Input::PressPointer(1, {300, 0});
  // A move to the same place changes no distance and must report nothing.
  Input::MovePointer(1, {300, 0});
  Input::MovePointer(0, {120, 0});
  Input::ReleasePointer(0, {120, 0});
  // The fingers were 300 - 160 = 140 apart and are now 300 - 120 = 180, hence 40. The drag ends
  // before the pinch is reported.
  EXPECT_THAT(Heard(), ElementsAre("Ended 0", "pinch 40"));
  Input::ReleasePointer(1, {300, 0});
  EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(GesturesTest, TheFilterJudgesATouchWhereItLandsAndTheWheelWhereItTurns) {
  GestureRecognizer::TouchFilter = [](int, Vector2 position) { return position.x > 100; };
  // This touch lands where the filter refuses it, so it stays refused after moving to 300, and
  // only the wheel is heard.
  Input::PressPointer(0, {50, 0});
  Input::MovePointer(0, {300, 0});
  Input::ReleasePointer(0, {300, 0});
  Input::TurnWheel(1);
  EXPECT_THAT(Heard(), ElementsAre(testing::StartsWith("pinch")));
  // With the mouse at 50 the same turn of the wheel is refused.
  Input::MovePointer(Input::kMousePointer, {50, 0});
  Input::TurnWheel(1);
  EXPECT_THAT(Heard(), ElementsAre());
}

}  // namespace
}  // namespace engine
