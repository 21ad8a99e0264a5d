/*
 * Bakes walkable ground from colliders and checks how agents cross it, around walls, obstacles and
 * one another. SpawnMap makes the ground with its scenery, SpawnBase a round obstacle at the
 * origin and SpawnAgent an agent that waits for a destination. Tests then run frames and compare
 * places on the ground plane. An agent's centre stops at the obstacle's radius plus its own, which
 * is the rim most of the numbers refer to.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/loop.h"
#include "support/shapes.h"
#include "support/support.h"

namespace engine {
namespace {

using support::Spawn;

constexpr float kAgentRadius = 1;
// A wall across x = 60, and a block too high to climb.
constexpr const char* kScenery = R"(children:
  - {position: [60, 2, 0], BoxCollider: {Size: [4, 4, 50]}}
  - {position: [-60, 4, 40], BoxCollider: {Size: [20, 8, 20]}})";

void SpawnMap(bool keepIslands = false) {
  const Handle<SceneObject> map = Spawn(kScenery, support::SpawnGround())->Parent();
  // The surface is set up while the map is inactive, so KeepIslands is in place before the surface
  // becomes active.
  map->SetActive(false);
  map->AddComponent<NavSurface>()->Bake.KeepIslands = keepIslands;
  map->SetActive(true);
}

Handle<NavObstacle> SpawnBase() { return Spawn("{NavObstacle: {Radius: 10}}")->GetComponent<NavObstacle>(); }

Handle<NavAgent> SpawnAgent(Vector3 position, float speed) {
  const Handle<NavAgent> agent = Spawn("{NavAgent: {AngularSpeed: 720}}")->GetComponent<NavAgent>();
  agent->Owner()->SetPosition(position);
  agent->Speed = speed;
  agent->Radius = kAgentRadius;
  return agent;
}

// Leaves out the height, which BaseOffset may raise above the ground.
Vector3 PlaceOf(const NavAgent* agent) { return Flat(agent->Owner()->Position()); }

/// Sends a ring of agents at the base. Each stops where it reaches the rim, as an attacker does.
void ExpectSwarmReachesRim(float speed, int frames) {
  const Handle<NavObstacle> base = SpawnBase();
  const float rim = base->Radius + kAgentRadius;
  std::vector<Handle<NavAgent>> swarm;
  for (int i = 0; i < 120; ++i) {
    const Vector3 direction = Euler(0, i * 3.0f, 0) * kForward;
    swarm.push_back(SpawnAgent(direction * 88.0f, speed));
    // The target lies on the obstacle's edge and 3 above the ground, where no agent can stand. The
    // path must count as complete all the same.
    swarm.back()->SetDestination(direction * base->Radius + kUp * 3.0f);
  }
  for (int frame = 0; frame < frames; ++frame) {
    Loop::RunFrames(1);
    for (const Handle<NavAgent>& agent : swarm) {
      ASSERT_EQ(agent->Status(), PathStatus::Complete);
      ASSERT_GT(Length(PlaceOf(agent)), rim - 0.01f);
      // The rim is about 69 long, too short for 120 agents of width 2 side by side. They have to
      // be able to overlap, or the last ones would never arrive.
      if (Length(PlaceOf(agent)) < rim + 0.1f) agent->Speed = 0;
    }
  }
  for (const Handle<NavAgent>& agent : swarm) EXPECT_LT(Length(PlaceOf(agent)), rim + 0.1f);
  for (const Handle<NavAgent>& agent : swarm) agent->Owner()->DestroyNow();
  base->Owner()->DestroyNow();
}

TEST(Navigation, ASwarmReachesTheRimOnCompletePathsAtNormalAndTenfoldSpeed) {
  SpawnMap();
  ExpectSwarmReachesRim(6, 1200);
  // At 60 an agent moves 2 per frame, so a step is far longer than the 0.1 allowed at the rim.
  ExpectSwarmReachesRim(60, 120);
}

TEST(Navigation, EveryShippedMapCanBeCrossed) {
  for (const AssetFile* file : Assets::OfKind("models")) {
    if (!file->Name.starts_with("map_")) continue;
    // Adds the map's name to failures inside the helper.
    SCOPED_TRACE(file->Name);
    const Handle<SceneObject> map = Spawn("{model: " + file->Name + ", solid: Terrain, NavSurface: {}}");
    EXPECT_NEAR(Navigation::NearestPoint({40, 150, 40}, 210).value().y, 0, 0.3f);
    ExpectSwarmReachesRim(60, 120);
    // The next map must not share the scene with this one.
    map->DestroyNow();
  }
}

TEST(Navigation, AnAgentRoundsWallAndObstacleByTheShortWayWithoutEnteringEither) {
  SpawnMap();
  SpawnBase();
  const Vector3 destination(-12, 0, -6);
  for (const float speed : {6.0f, 120.0f}) {
    const Handle<NavAgent> agent = SpawnAgent({80, 0, 3}, speed);
    agent->SetDestination(destination);
    const float planned = agent->RemainingDistance();
    // The straight line is only about 92 long but runs through the wall, so the path has to go
    // round its end.
    EXPECT_NEAR(planned, 120, 8);
    int frames = 0;
    for (; agent->RemainingDistance() > 0.05f && frames < 1000; ++frames) {
      Loop::RunFrames(1);
      const Vector3 at = PlaceOf(agent);
      // The wall covers x from 58 to 62 and z from -25 to 25. At speed 120 a step is 4, as long as
      // the wall is thick, so a careless step could jump it.
      ASSERT_FALSE(std::abs(at.x - 60) < 2 && std::abs(at.z) < 25);
      ASSERT_GT(Length(at), 10.99f);
    }
    EXPECT_LT(Distance(PlaceOf(agent), destination), 0.06f);
    // Full speed all the way takes 120 / 6 * 30 = 600 frames, or 30 at the higher speed. The
    // allowance grows with the frames taken.
    EXPECT_NEAR(frames, planned / speed * 30, 2 + frames / 20);
    agent->Owner()->DestroyNow();
  }
}

TEST(Navigation, AnAgentTurnsStopsAndAcceptsOutsideMoves) {
  const Handle<NavAgent> agent = SpawnAgent({20, 3, -40}, 6);
  agent->BaseOffset = 2;
  agent->SetDestination({-20, 0, -40});
  Loop::RunFrames(2);
  // There is no surface yet, so the path waits and its status already reads Complete.
  EXPECT_TRUE(agent->IsPathPending());
  EXPECT_EQ(agent->Status(), PathStatus::Complete);

  SpawnMap();
  Loop::RunFrames(30);
  // One second at speed 6 leads from x = 20 to 14, and BaseOffset holds the agent 2 above the
  // ground.
  EXPECT_LT(Distance(agent->Owner()->Position(), {14, 2, -40}), 0.1f);
  EXPECT_LT(Distance(agent->Owner()->Forward(), -kRight), 0.01f);
  EXPECT_NEAR(agent->Velocity().x, -6, 0.01f);

  agent->Speed = 0;
  agent->Owner()->SetPosition({-20, 2, -70});
  // A neighbour half a unit away overlaps the standing agent and must not push it at all.
  SpawnAgent({-20.5f, 0, -70}, 6);
  Loop::RunFrames(30);
  EXPECT_EQ(PlaceOf(agent), Vector3(-20, 0, -70));
  // The distance is measured anew from where the agent was put: from z = -70 to -40.
  EXPECT_NEAR(agent->RemainingDistance(), 30, 0.01f);
}

TEST(Navigation, AGrowingObstacleMovesAgentsAndDestinationsToItsNewRim) {
  SpawnMap();
  const Handle<NavObstacle> base = SpawnBase();
  const Handle<NavAgent> inside = SpawnAgent({0, 0, 12}, 0);
  const Handle<NavAgent> coming = SpawnAgent({0, 0, -40}, 30);
  coming->SetDestination(kZero);
  Loop::RunFrames(5);
  // The new rim is 17.5 + 1 = 18.5. It passes over the standing agent at 12, which is moved out
  // despite its speed of 0.
  base->Radius = 17.5f;
  Loop::RunFrames(60);
  EXPECT_LT(Distance(PlaceOf(inside), {0, 0, 18.5f}), 0.05f);
  EXPECT_LT(Distance(PlaceOf(coming), {0, 0, -18.5f}), 0.05f);
  // A bare point keeps to the obstacle's radius; the agent's own is not added.
  EXPECT_NEAR(Length(Navigation::NearestPoint({0, 20, 0}, 210).value()), 17.5f, 0.05f);
}

TEST(Navigation, NearestPointsKeepToReachableGroundAndToTheirDistance) {
  EXPECT_FALSE(Navigation::NearestPoint(kZero, 210));
  SpawnMap();
  EXPECT_LT(Distance(Navigation::NearestPoint({30, 200, 30}, 210).value(), {30, 0, 30}), 0.1f);
  EXPECT_NEAR(Navigation::NearestPoint({300, 0, 7}, 210).value().x, 199, 1.5f);
  // About 101 sideways and 200 down make 224, more than the 210 allowed.
  EXPECT_FALSE(Navigation::NearestPoint({300, 200, 7}, 210));

  const Vector3 onBlock(-60, 8, 40);
  // The block's top is ground that cannot be reached, so it is left out and the point falls to the
  // floor beside it.
  EXPECT_LT(Navigation::NearestPoint(onBlock, 210).value().y, 0.2f);
  const Handle<NavAgent> agent = SpawnAgent({-20, 0, 0}, 6);
  agent->SetDestination(onBlock);
  EXPECT_EQ(agent->Status(), PathStatus::Complete);
  // Now the top is kept. The agent's path is judged again without a new destination and can only
  // lead part of the way.
  SpawnMap(/*keepIslands=*/true);
  EXPECT_EQ(agent->Status(), PathStatus::Partial);
}

}  // namespace
}  // namespace engine
