/*
 * Drives the orbiting camera through simulated gestures and direct calls, then reads back its
 * ideal and its actual view. Gestures change the ideal values and the actual ones follow over
 * several frames, so the tests let time pass before they look at positions. The later tests cover
 * the hand-over between the orbit and scripted camera moves, during which the orbit is disabled,
 * and the shake laid over the camera.
 */
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "game/battle/scene/camera/camera_behaviour.h"
#include "game/battle/scene/camera/tb_orbit_adapter.h"
#include "game/core/messenger.h"
#include "support/battle.h"
#include "support/support.h"

namespace game {
namespace {

// The second argument is a literal pair of braces, because Format would take braces in the text
// for a placeholder. The two seconds let the camera settle.
TBOrbit& SpawnOrbit(const std::string& adapterFields = "") {
  support::Spawn(Format(R"(
children:
  - name: Target
    TBOrbitAdapter: {0}
  - name: Camera
    Camera: {1}
    TapRecognizer: {1}
    TBOrbit:
      target: Target)",
                        "{" + adapterFields + "}", "{}"));
  Loop::RunSeconds(2);
  return *TBOrbit::mainOrbit;
}

// Each step gets its own frame so that the recognisers see it. With equal ends the drag counts as
// a tap.
void Drag(Vector2 from, Vector2 to) {
  Input::PressPointer(0, from);
  Loop::RunFrames(1);
  Input::MovePointer(0, to);
  Loop::RunFrames(1);
  Input::ReleasePointer(0, to);
  Loop::RunFrames(1);
}

TEST(TBOrbit, GesturesTurnZoomAndTap) {
  TBOrbit& orbit = SpawnOrbit();
  Drag({100, 500}, {200, 100});
  // The drag goes 100 across and 400 down the y axis: only the yaw answers, and the pitch stays at
  // 45.
  EXPECT_FLOAT_EQ(orbit.IdealYaw(), 20);
  EXPECT_EQ(orbit.IdealPitch(), 45);

  orbit.OnPinch({.Delta = 100});
  Drag({100, 500}, {200, 500});  // Too soon after the pinch.
  Loop::RunSeconds(4);
  // The pinch has brought the camera to a distance of 1, and the yaw of 20 shows that the second
  // drag was ignored.
  EXPECT_LT(Distance(orbit.Owner()->Position(), Euler(45, 20, 0) * -kForward), 0.01f);

  Vector2 tapped;
  Messenger::AddListener(EGameEvent::E_PlayerTap, &orbit, [&](const TapGesture& tap) { tapped = tap.Position; });
  Drag({70, 80}, {70, 80});
  EXPECT_EQ(tapped, Vector2(70, 80));
}

TEST(TBOrbit, KeepsToItsLimitsUnlessSetOutright) {
  TBOrbit& orbit = SpawnOrbit();
  EXPECT_EQ(TBOrbit::ClampAngle(370, -75, 75), 10);
  EXPECT_EQ(TBOrbit::ClampAngle(-400, -75, 75), -40);

  orbit.SetCamera(30, 350, 100);
  orbit.SetIdealYaw(10);
  Loop::RunFrames(1);
  EXPECT_EQ(orbit.Distance(), 100);
  // From 350 to 10 the short way is 20 degrees upwards, so the yaw must rise and not fall back
  // through 180.
  EXPECT_GT(orbit.Yaw(), 350);  // Through north.

  const auto target = orbit.Target();
  orbit.SetTarget(support::Spawn("name: Bare"));
  // A target without a TBOrbitAdapter is refused and the old one stays.
  EXPECT_EQ(orbit.Target().Get(), target.Get());
  orbit.SetTarget(support::Spawn("{scale: 2, TBOrbitAdapter: {initViewMode: FAR_MODE}}"));
  EXPECT_EQ(orbit.IdealDistance(), 40);
}

TEST(TBOrbit, PanningStaysWithinTheMoveArea) {
  TBOrbit& orbit = SpawnOrbit("allowPanning: true");
  orbit.panningPlane = support::Spawn("BoxCollider: {Size: [40, 1, 100]}");
  orbit.OnOneFingerDrag({.DeltaMove = {-5000, 0}});
  Loop::RunSeconds(2);
  // The box is 40 wide, so its edge lies at x = 20, and the camera stops 3.2 short of it.
  EXPECT_NEAR(orbit.Owner()->Position().x, 20 - 3.2, 0.01);
}

TEST(CameraBehaviour, AMoveHandsItsViewToTheOrbit) {
  TBOrbit& orbit = SpawnOrbit();
  CameraBehaviour::Instance()->RotateCamera(96, 28, 75);
  EXPECT_FALSE(orbit.IsEnabled());
  ASSERT_TRUE(support::RunUntil([&] { return orbit.IsEnabled(); }, 0.6f));
  EXPECT_EQ(Vector2(orbit.Pitch(), orbit.Yaw()), Vector2(28, 75));
  EXPECT_GT(orbit.Distance(), 80);
  // The orbit takes over at the distance the move reached and then closes in to its own ideal.
  EXPECT_EQ(orbit.IdealDistance(), 20);
}

TEST(Opening, KeepsTheBaseInViewFromWhicheverSideThePlayerLeftTheCamera) {
  BattleSceneBehaviour& battle = support::LoadBattleScene();
  TBOrbit::mainOrbit->SetCamera(36, 200, 104);
  battle.StartGame();
  const SceneObject& camera = *TBOrbit::mainOrbit->Owner();
  ASSERT_TRUE(support::RunUntil([] { return !TBOrbit::mainOrbit->IsEnabled(); }, 2));
  float drift = 0;
  const auto glideHasEnded = [&] {
    // The check runs once per poll and keeps the largest sideways offset seen, in the camera's own
    // space, where 0 is the middle of the view.
    drift = std::max(drift, std::abs(camera.InverseTransformPoint(battle.PlayerBase->Position()).x));
    return !BattleSceneBehaviour::IsPlayingOPAnimation;
  };
  EXPECT_TRUE(support::RunUntil(glideHasEnded, 1.1f));
  EXPECT_LT(drift, 1);
  EXPECT_EQ(BattleSceneBehaviour::FixedTime, 0);
}

TEST(StressReceiver, ShakesTheOrbitingCameraAndHeedsPriority) {
  BattleSceneBehaviour& battle = support::StartEmptyBattle();  // The opening has switched the orbit off and on.
  const SceneObject& camera = *TBOrbit::mainOrbit->Owner();
  const Vector3 rest = camera.Position();
  battle.ShakeCamera(1);
  battle.ShakeCamera(4);
  battle.ShakeCamera(2);
  // The shake of 2 comes last but must not lower the trauma set by 4.
  EXPECT_EQ(battle.mCameraShakeScript->Trauma, 0.9f);
  EXPECT_TRUE(support::RunUntil([&] { return Distance(camera.Position(), rest) > 0.1f; }, 0.3f));
  Loop::RunSeconds(1.1f);
  EXPECT_LT(Distance(camera.Position(), rest), 0.001f);
}

}  // namespace
}  // namespace game
