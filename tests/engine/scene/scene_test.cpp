/*
 * Checks the life of scene objects: the order of their hooks, destruction at awkward moments,
 * handles, poses, routines and the loading of scenes. Components and routines append to one global
 * trace, and a test runs some frames by hand and then compares the text. Taking the trace also
 * empties it, so each comparison covers only what happened since the last. Frames advance only
 * when a test asks for them, which makes exact counts possible.
 */
#include <gmock/gmock.h>

#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "engine/scene/loop.h"
#include "support/support.h"

namespace engine {
namespace {

std::string g_Trace;

// Leaves the trace empty for the next comparison.
std::string TakeTrace() { return std::exchange(g_Trace, {}); }

/// Notes each hook, and does `Act` in the one named `When`.
class Witness : public Component {
 public:
  // Empty by default, which matches no hook, so Act is not called and may stay unset.
  std::string When;
  Callback<void()> Act;

 private:
  // Writes the trace before acting, so a hook that destroys or throws is still recorded. Nothing
  // of the component may be touched after Act, which may have destroyed it.
  void Note(std::string_view hook) {
    g_Trace += Format("{0}.{1} ", Owner()->Name(), hook);
    if (hook == When) Act();
  }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStart() override { Note("start"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }
};

// Does nothing itself: it carries routines, and an empty handle to it serves as a missing
// component.
class Host : public Component {};

// Registers both types before the tests run, so that YAML can name them.
const Registered<Witness, Host> kTypes;

TEST(Scene, HooksRunInTheirFixedOrder) {
  const auto a = support::Spawn(R"({name: a, Witness: {}, children: [
      {name: b, Witness: {enabled: false}}, {name: c, active: false, Witness: {}}]})");
  // A disabled component is created but not enabled, while one on an inactive object is not even
  // created until the object becomes active.
  EXPECT_EQ(TakeTrace(), "a.created a.enabled b.created ");
  a->Child(1)->SetActive(true);
  Loop::RunFrames(1);
  EXPECT_EQ(TakeTrace(), "c.created c.enabled a.start c.start a.fixed c.fixed a.update c.update a.late c.late ");

  a->Child(1)->SetActive(false);
  Loop::SetPaused(true);
  // Pausing twice is heard once. Quitting pauses first, and b hears it all although it is
  // disabled, unlike c, whose object is inactive.
  Loop::SetPaused(true);
  Loop::SetPaused(false);
  Loop::Quit();
  EXPECT_EQ(TakeTrace(), "c.disabled a.pause b.pause a.resume b.resume a.pause b.pause a.quit b.quit ");

  // Destroy waits for the end of the next frame, so the handle stays good and the hooks run once
  // more. Only a is still enabled, so only a is disabled on the way out.
  a->Destroy();
  EXPECT_TRUE(a);
  Loop::RunFrames(1);
  EXPECT_EQ(TakeTrace(), "a.fixed a.update a.late a.disabled a.destroyed b.destroyed c.destroyed ");
  EXPECT_FALSE(a);
}

TEST(Scene, AnObjectMayBeDestroyedInsideAnyOfItsOwnHooks) {
  const int before = SceneObject::LivingCount();
  for (const char* hook : {"created", "enabled", "start", "fixed", "update", "late", "disabled", "destroyed"}) {
    const Log::Capture log;
    // The parent starts inactive so that Act is in place before the first hook, \"created\", can
    // run.
    const auto parent = support::Spawn("{active: false, children: [{name: a, Witness: {}}, {name: b, Witness: {}}]}");
    const Handle<Witness> witness = parent->Child(0)->GetComponent<Witness>();
    witness->When = hook;
    witness->Act = [doomed = parent.Get()] { doomed->DestroyNow(); };
    parent->SetActive(true);
    Loop::RunFrames(1);
    // Running a frame does not reach \"disabled\" or \"destroyed\", so for those two the witness
    // is destroyed here, and its hook then destroys the parent in the middle of that.
    if (witness) witness->Owner()->DestroyNow();
    EXPECT_FALSE(parent || witness) << hook;

    // Drops what the hooks wrote on the way. The frame after it must add nothing, or something
    // still calls the dead.
    TakeTrace();
    Loop::RunFrames(1);
    EXPECT_EQ(TakeTrace() + log.Text, "") << hook;
    EXPECT_EQ(SceneObject::LivingCount(), before) << hook;
  }
}

TEST(Scene, AnExceptionEndsOnlyTheHookThatItLeaves) {
  const Log::Capture log;
  const auto root = support::Spawn("children: [{name: a, Witness: {}}, {name: b, Witness: {}}]");
  const auto first = root->Child(0)->GetComponent<Witness>();
  first->When = "update";
  // Using an empty handle throws. The hook is called again in the second frame, hence two errors,
  // and the component's later hooks run as before.
  first->Act = [] { Handle<Host>()->Owner(); };
  Loop::RunFrames(2);
  EXPECT_EQ(log.Errors, 2);
  EXPECT_TRUE(log.Contains("Spawned/a Witness: Missing or destroyed")) << log.Text;
  EXPECT_THAT(TakeTrace(), testing::EndsWith("a.update b.update a.late b.late "));
}

TEST(Scene, AStaleHandleStaysAbsentAfterItsSlotIsReused) {
  const auto stale = SceneObject::Create("old");
  stale->DestroyNow();
  const auto fresh = SceneObject::Create("new");
  // Without reuse of the slot the rest would prove nothing, so the test stops here if it fails.
  ASSERT_EQ(fresh.Id().Slot, stale.Id().Slot);
  EXPECT_FALSE(stale);
  EXPECT_THROW(stale->Name(), std::logic_error);
  EXPECT_EQ(fresh->Name(), "new");
}

TEST(Scene, ReparentingKeepsTheWorldPoseAndZeroScaleMakesNoNaN) {
  const auto parent = support::Spawn("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
  const auto child = support::Spawn("{position: [14, 0, 0], rotation: [30, 0, 0]}");
  child->SetParent(parent);
  // The child is 4 units along world x, which is the turned parent's forward axis, and the scale
  // of 2 halves that to z = 2.
  EXPECT_LT(Distance(child->LocalPosition(), {0, 0, 2}), 1e-5f);
  EXPECT_LT(Distance(child->EulerAngles(), {30, 0, 0}), 1e-3f);
  EXPECT_LT(child->Forward().y, 0) << "positive pitch looks down";
  EXPECT_EQ(child->WorldScale(), kOne);

  parent->SetLocalScale(kZero);
  child->SetPosition({1, 2, 3});
  // With a scale of zero no local position can reach the one asked for, so the child falls onto
  // its parent. A NaN would not compare equal.
  EXPECT_EQ(child->Position(), parent->Position());
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

// The count starts at 1, so a stopAt of 0 is not reached and self may then be null. Both pointers
// must outlive the routine.
Routine Count(int* steps, RoutineHandle* self, int stopAt) {
  for (;;) {
    if (++*steps == stopAt) self->Stop();
    g_Trace += ToText(*steps);
    co_await NextFrame();
  }
}

TEST(Routines, RunAtOnceAndMayStopThemselves) {
  const auto host = SceneObject::Create("host")->AddComponent<Host>();
  int steps = 0;
  RoutineHandle self;
  // The first step runs before Start returns, when self is not yet assigned. Stopping at step 3 is
  // late enough for the handle to be there.
  self = host->Start(Count(&steps, &self, 3));
  EXPECT_EQ(steps, 1);
  Loop::RunFrames(5);
  EXPECT_EQ(TakeTrace(), "123") << "the stopping step still finishes";
  EXPECT_FALSE(self.IsRunning());
}

TEST(Routines, EndWithDeactivationWhereasTasksEndOnlyWithTheirOwner) {
  const auto host = SceneObject::Create("host")->AddComponent<Host>();
  int routineSteps = 0, taskSteps = 0;
  host->Start(Count(&routineSteps, nullptr, 0));
  StartTask(host, Count(&taskSteps, nullptr, 0));
  host->Owner()->SetActive(false);
  // Activation does not revive the routine, which stays at its first step. The task adds two
  // frames to its first step and makes three.
  host->Owner()->SetActive(true);
  Loop::RunFrames(2);
  host->DestroyNow();
  Loop::RunFrames(2);
  EXPECT_EQ(routineSteps, 1);
  EXPECT_EQ(taskSteps, 3);
}

Routine WaitThenThrow() {
  co_await RealSeconds(1);
  g_Trace += "real ";
  co_await Seconds(1);
  throw std::runtime_error("inner");
}

Routine AwaitAnother() {
  try {
    co_await WaitThenThrow();
  } catch (const std::runtime_error&) {
    g_Trace += "caught ";
  }
  throw std::runtime_error("outer");
}

TEST(Routines, NestAndWaitOnTheRightClock) {
  const Log::Capture log;
  // With the scale at 0 only the real clock moves, so five seconds end the first wait and leave
  // the second untouched.
  Time::SetScale(0);
  StartTask(AwaitAnother());
  Loop::RunSeconds(5);
  Time::SetScale(1);
  // A frame lasts a thirtieth of a second, so 29 fall just short of one second and the next
  // completes it.
  Loop::RunFrames(29);
  EXPECT_EQ(TakeTrace(), "real ");
  Loop::RunFrames(1);
  EXPECT_EQ(TakeTrace(), "caught ");
  EXPECT_EQ(log.Text, "In a routine: outer\n");
}

TEST(Scenes, APreparedOneSleepsUntilItsOwnLoadTakesIt) {
  support::AddAsset("scenes/Next.yaml", "children: [{name: a, Witness: {}}]");
  support::AddAsset("scenes/Other.yaml", "children: [{name: b}]");
  const Handle<SceneObject> prepared = Scenes::Prepare("Next").FindChild("a");
  // Loading another scene neither wakes nor removes the prepared one.
  Scenes::LoadNow("Other", Scenes::Mode::Single);
  EXPECT_EQ(TakeTrace(), "");
  Scenes::LoadNow("Next", Scenes::Mode::Single);
  EXPECT_TRUE(prepared->IsActive());
  // The prepared scene was used up by the first load, so this one builds new objects and the old
  // handle goes dead.
  Scenes::LoadNow("Next", Scenes::Mode::Single);
  EXPECT_TRUE(SceneObject::Find("a") && !prepared);
}

TEST(Scenes, ASingleLoadReplacesAllButWhatIsKeptAndAFailedOneChangesNothing) {
  support::AddAsset("scenes/First.yaml", "children: [{name: a, Witness: {}}, {name: kept}]");
  support::AddAsset("scenes/Extra.yaml", "children: [{name: b, Witness: {}}]");
  support::AddAsset("scenes/Second.yaml", "children: [{name: c}]");
  Scenes::Loaded().Add([](const std::string& name) { g_Trace += name + " "; });
  Scenes::LoadNow("First", Scenes::Mode::Single);
  Scenes::LoadNow("Extra", Scenes::Mode::Additive);
  EXPECT_EQ(TakeTrace(), "a.created a.enabled First b.created b.enabled Extra ");
  SceneObject::Find("kept")->KeepAcrossScenes();

  const Log::Capture log;
  EXPECT_FALSE(Scenes::LoadNow("Missing", Scenes::Mode::Single));
  // Unlike LoadNow, this waits for the next frame, so the first scene is still the active one on
  // the line below.
  Scenes::Load("Second", Scenes::Mode::Single);
  EXPECT_EQ(Scenes::Active(), "First");
  Loop::RunFrames(1);
  EXPECT_FALSE(SceneObject::Find("a") || SceneObject::Find("b"));
  EXPECT_TRUE(SceneObject::Find("kept") && SceneObject::Find("c"));
}

}  // namespace
}  // namespace engine
