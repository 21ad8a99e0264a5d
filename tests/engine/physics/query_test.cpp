/*
 * Places a few colliders, sends rays, swept spheres and overlap boxes at them, and compares the
 * hits with positions worked out by hand. Hits are checked for point, normal, distance, order and
 * number, and the shapes also answer for their closest points. Most tests never step the physics,
 * because a new collider can be found before the first step; the last test shows when a later move
 * is seen.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "support/shapes.h"
#include "support/support.h"

namespace engine {
namespace {

using support::Spawn;
using testing::ElementsAre;

constexpr float kTolerance = 2e-3f;

std::vector<std::string> NamesOf(std::span<const RayHit> hits) {
  std::vector<std::string> names;
  for (const RayHit& hit : hits) names.push_back(hit.Target->Owner()->Name());
  return names;
}

TEST(PhysicsQueries, RaysAndClosestPointsFindTheSurfaceOfEachShape) {
  // The first box has its centre at 10 + 2 * 1 = 12 and a half size of 1, so its front is at 11.
  // The sphere takes its largest scale and has radius 5; 3 units off the ray, it is met sqrt(25 -
  // 9) = 4 before its centre, at 6.
  const struct {
    const char* Yaml;
    Vector3 Point;
    Vector3 Normal;
  } kCases[] = {
      {"{position: [0, 0, 10], scale: 2, BoxCollider: {Center: [0, 0, 1]}}", {0, 0, 11}, -kForward},
      {"{position: [0, 0, 10], rotation: [0, 90, 0], BoxCollider: {Size: [6, 1, 1]}}", {0, 0, 7}, -kForward},
      {"{position: [3, 0, 10], scale: [1, 5, 1], SphereCollider: {Radius: 1}}", {0, 0, 6}, {-0.6f, 0, -0.8f}},
      {"{position: [0, 2, 10], CapsuleCollider: {Radius: 1, Height: 8, IsTrigger: true}}", {0, 0, 9}, -kForward},
  };
  for (const auto& [yaml, point, normal] : kCases) {
    SCOPED_TRACE(yaml);
    const Handle<SceneObject> object = Spawn(yaml);
    // The direction is 3 long, yet the distance below is in world units.
    const auto hit = Physics::Raycast({kZero, kForward * 3.0f});
    ASSERT_TRUE(hit);
    EXPECT_LT(Distance(hit->Point, point), kTolerance);
    EXPECT_LT(Distance(hit->Normal, normal), 0.01f);
    EXPECT_NEAR(hit->Distance, point.z, kTolerance);
    EXPECT_FALSE(Physics::Linecast(kZero, point - kForward * 0.01f));

    const Vector3 inside = point - normal * 0.2f;
    EXPECT_LT(Distance(hit->Target->ClosestPoint(point + normal * 4.0f), point), kTolerance);
    EXPECT_EQ(hit->Target->ClosestPoint(inside), inside);
    // A ray that starts inside a shape does not hit it.
    EXPECT_FALSE(Physics::Raycast({inside, kForward}));
    // Otherwise this shape could stand in the way of the next case's ray.
    object->DestroyNow();
  }
}

TEST(PhysicsQueries, AMeshIsHitOnceAndFromTheFrontOnly) {
  const Handle<SceneObject> ground = support::SpawnGround(40);
  ground->SetLocalScale({2, 1, 2});
  ground->SetPosition({0, 1, 0});
  const auto hits = Physics::RaycastAll({{30, 9, 0}, kDown});  // Through a corner of six triangles.
  ASSERT_EQ(hits.size(), 1u);
  // The hits on neighbouring triangles count as one for the collider, 9 - 1 = 8 below the start.
  EXPECT_NEAR(hits[0].Distance, 8, kTolerance);
  EXPECT_EQ(hits[0].Normal, kUp);
  EXPECT_FALSE(Physics::Raycast({{30, -9, 0}, kUp}));
  // The sphere stops with its centre 2 above the ground, at 3.
  EXPECT_NEAR(Physics::SphereCastAll({{3, 9, 1}, kDown}, 2).at(0).Distance, 6, kTolerance);
  EXPECT_LT(Distance(hits[0].Target->ClosestPoint({50, 4, 3}), {40, 1, 3}), kTolerance);
  EXPECT_EQ(hits[0].Target->WorldBounds().Max(), Vector3(40, 1, 40));
}

TEST(PhysicsQueries, ResultsComeNearestFirstAndKeepToMaskAndBuffer) {
  Spawn("{name: Far, layer: Attacker, position: [0, 0, 9], SphereCollider: {}}");
  Spawn("{name: Near, layer: Attacker, position: [0, 0, 3], SphereCollider: {}}");
  Spawn("{name: Friend, layer: Defender, position: [0, 0, 6], BoxCollider: {}}");
  Spawn("{name: Aside, layer: Attacker, position: [2, 0, 0], BoxCollider: {}}");
  // Nearest of all on the ray, but a scale of 0 leaves nothing to hit.
  Spawn("{name: Hidden, layer: Attacker, position: [0, 0, 1], scale: 0, BoxCollider: {}}");
  const LayerMask attackers = LayerBit(LayerByName("Attacker"));
  const Ray ray{kZero, kForward};

  EXPECT_THAT(NamesOf(Physics::RaycastAll(ray, 50, attackers)), ElementsAre("Near", "Far"));
  std::array<RayHit, 2> hits;
  // Three colliders lie on the ray; the buffer of two keeps the nearest.
  EXPECT_THAT(NamesOf(Physics::RaycastInto(hits, ray, 50, kAllLayers)), ElementsAre("Near", "Friend"));

  const std::vector<RayHit> swept = Physics::SphereCastAll(ray, 2, 4, attackers);
  ASSERT_THAT(NamesOf(swept), ElementsAre("Aside", "Near"));
  // Aside begins at x = 1.5, inside the sphere of radius 2 at its start, so the hit has distance 0
  // and the start as its point. Far begins at 8.5, beyond the reach of 4 + 2.
  EXPECT_EQ(swept[0].Distance, 0);
  EXPECT_EQ(swept[0].Point, kZero);
  EXPECT_LT(Distance(swept[1].Point, {0, 0, 2.5f}), kTolerance);

  std::array<Handle<Collider>, 5> found;
  EXPECT_EQ(Physics::OverlapBox(found, {0, 0, 6}, {4, 1, 1}, kNoRotation).size(), 1u);
  // Turned, the box covers z from 2 to 10 and takes in Near, Friend and Far.
  EXPECT_EQ(Physics::OverlapBox(found, {0, 0, 6}, {4, 1, 1}, Euler(0, 90, 0)).size(), 3u);
  // The box's upright bounds would cover z from 3.1 to 8.9 and touch Near and Far, but the thin
  // slanted box itself misses both.
  EXPECT_EQ(Physics::OverlapBox(found, {0, 0, 6}, {4, 0.1f, 0.1f}, Euler(0, 45, 0), attackers).size(), 0u);
}

TEST(PhysicsQueries, TheySeeTheLastStepAndWhatWasMadeSince) {
  const Handle<SceneObject> object = Spawn("{BoxCollider: {}}");
  object->SetPosition({0, -1000, 5});
  const Ray ray{{0, -1000, 0}, kForward};
  // No step has run yet, so the new box is found where it stands now.
  EXPECT_TRUE(Physics::Raycast(ray));
  Physics::Step(0.1f);
  object->SetPosition(kZero);
  // Still found at the place it had in the last step.
  EXPECT_TRUE(Physics::Raycast(ray));
  Physics::Step(0.1f);
  EXPECT_FALSE(Physics::Raycast(ray));
}

}  // namespace
}  // namespace engine
