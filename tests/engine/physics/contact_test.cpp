/*
 * Steps the physics by hand and checks which contacts are reported and how rigid bodies move.
 * ContactLog sits on the spawned objects and records the names of what they meet, so a test can
 * compare whole lists after some steps. Objects are moved between steps, and a contact shows up in
 * the logs only once a step has run. The later tests leave contacts mostly aside and check
 * velocity, impulse, force, drag and landing against simple arithmetic.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/shapes.h"
#include "support/support.h"

namespace engine {
namespace {

using support::Spawn;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kFrame = 1.0f / 30;

class ContactLog : public Component, public ContactListener {
 public:
  std::vector<std::string> Triggers;
  std::vector<std::string> Collisions;
  // Runs after the name is logged, so an entry stays even when the handler throws.
  std::function<void(Collider&)> React;

  void OnTriggerEnter(Collider& other) override {
    // Keeps the name and not the collider, since a handler may destroy the other object.
    Triggers.push_back(other.Owner()->Name());
    if (React) React(other);
  }
  void OnCollisionEnter(Collider& other) override { Collisions.push_back(other.Owner()->Name()); }
};

// The turn by 90 degrees about x stands the box's long side upright, so it reaches 1 unit above
// and below its position and is only 0.01 wide.
Handle<ContactLog> SpawnBullet() {
  return Spawn(R"({name: Bullet, layer: Bullet, position: [3, 50, 4], rotation: [90, 0, 0],
                   BoxCollider: {IsTrigger: true, Size: [0.01, 0.01, 2]}, RigidBody: {IsKinematic: true}})")
      ->AddComponent<ContactLog>();
}

void StepFrames(int count) {
  for (int i = 0; i < count; ++i) Physics::Step(kFrame);
}

TEST(PhysicsContacts, AThinTeleportedTriggerReportsAMeshOnce) {
  const Handle<ContactLog> ground = support::SpawnGround()->AddComponent<ContactLog>();
  const Handle<ContactLog> bullet = SpawnBullet();
  const auto stepAt = [&](Vector3 position) {
    bullet->Owner()->SetPosition(position);
    // The second step would log a lasting contact again if it were taken for a new one.
    StepFrames(2);
  };
  // The lower end is at 1.01 - 1 = 0.01, just above the ground; at 0.99 it is 0.01 below.
  stepAt({3, 1.01f, 4});
  EXPECT_THAT(bullet->Triggers, IsEmpty());
  stepAt({3, 0.99f, 4});
  stepAt({-50, 0, 100});
  EXPECT_THAT(bullet->Triggers, ElementsAre("Ground"));
  EXPECT_THAT(ground->Triggers, ElementsAre("Bullet"));

  stepAt({3, 5, 4});
  // From a height of 5 the box now reaches down to 5 - 10 = -5, so growing in place begins a new
  // contact without a move.
  bullet->GetComponent<BoxCollider>()->Size.z = 20;
  StepFrames(1);
  EXPECT_EQ(bullet->Triggers.size(), 2u);
}

TEST(PhysicsContacts, OnlyWhatMayMeetIsReported) {
  const Handle<ContactLog> bullet = SpawnBullet();
  const Handle<ContactLog> twin = SpawnBullet();
  const Handle<ContactLog> fixed =
      Spawn("{name: Dome, layer: Shield, position: [3, 50, 4], SphereCollider: {IsTrigger: true}}")
          ->AddComponent<ContactLog>();
  // Neither this capsule nor the dome has a RigidBody, so the dome's log must not name it.
  Spawn("{name: NoBody, layer: Shield, position: [3, 50, 4.9], CapsuleCollider: {}}");
  StepFrames(1);
  // The twin is in the same place but on the bullet's own layer, and goes unreported.
  EXPECT_THAT(bullet->Triggers, ElementsAre("Dome"));
  EXPECT_THAT(fixed->Triggers, ElementsAre("Bullet", "Bullet"));

  // Both go to the same spot, so they still overlap there and the twin must not log the dome a
  // second time.
  for (const auto& pooled : {twin, fixed}) pooled->Owner()->SetPosition({0, -200, 0});
  StepFrames(1);
  EXPECT_EQ(twin->Triggers.size(), 1u);
}

TEST(PhysicsContacts, WalkersMeetOnlyABodyThatIsFree) {
  const auto spawnWalker = [](std::string_view name) {
    const auto walker = Spawn(R"({layer: Attacker, SphereCollider: {IsTrigger: true},
                                  RigidBody: {IsKinematic: true, UseGravity: false}})");
    walker->SetName(std::string(name));
    return walker->AddComponent<ContactLog>();
  };
  const Handle<ContactLog> older = spawnWalker("Older");
  const Handle<ContactLog> thrown = spawnWalker("Thrown");
  StepFrames(1);
  // They overlap, but both are kinematic.
  EXPECT_THAT(thrown->Triggers, IsEmpty());

  // Freeing one of the two is enough for a report, even though they overlapped before. Without
  // gravity it stays where the others can meet it.
  thrown->GetComponent<RigidBody>()->SetKinematic(false);
  older->Owner()->SetPosition({0.1f, 0, 0});
  StepFrames(2);
  const Handle<ContactLog> newer = spawnWalker("Newer");
  StepFrames(2);
  EXPECT_THAT(thrown->Triggers, ElementsAre("Older", "Newer"));
  EXPECT_THAT(newer->Triggers, ElementsAre("Thrown"));
}

TEST(PhysicsContacts, AHandlerMayDestroyMakeAndThrow) {
  const Handle<ContactLog> bullet = SpawnBullet();
  const char* kMonster = "{layer: Attacker, position: [3, 50, 4], BoxCollider: {IsTrigger: true}}";
  const Handle<SceneObject> first = Spawn(kMonster);
  const Handle<SceneObject> second = Spawn(kMonster);
  // Destroys both monsters during the first report, so the other one's contact must be dropped.
  // The ray shows that a collider made inside a step can be found at once, while its own contact
  // waits for the next step.
  bullet->React = [&](Collider&) {
    first->DestroyNow();
    second->DestroyNow();
    Spawn(kMonster)->SetName("Made");
    EXPECT_TRUE(Physics::Raycast({{3, 50, 0}, kForward}, 10, LayerBit(LayerByName("Attacker"))));
    throw std::runtime_error("broken handler");
  };
  const Log::Capture log;
  StepFrames(1);
  EXPECT_EQ(bullet->Triggers.size(), 1u);
  EXPECT_TRUE(log.Contains("broken handler"));
  // Otherwise meeting Made would run the handler again.
  bullet->React = nullptr;
  StepFrames(1);
  EXPECT_EQ(bullet->Triggers.back(), "Made");
}

TEST(RigidBodies, AStaggeredBodyFliesLandsAndIsTakenBack) {
  support::SpawnGround();
  const Handle<SceneObject> monster =
      Spawn(R"({layer: Attacker, position: [5, 0, 9], RigidBody: {IsKinematic: true, Mass: 2},
                                                BoxCollider: {IsTrigger: true, Center: [0, 1, 0], Size: [3, 2, 3]}})");
  const Handle<ContactLog> log = monster->AddComponent<ContactLog>();
  RigidBody& body = *monster->GetComponent<RigidBody>();
  body.AddImpulse({8, 12, 0});
  StepFrames(3);
  // An impulse does nothing to a kinematic body.
  EXPECT_EQ(monster->Position(), Vector3(5, 0, 9));

  body.SetKinematic(false);
  // It has to be solid to land; a trigger would fall through the ground.
  monster->GetComponent<Collider>()->IsTrigger = false;
  body.AddImpulse({8, 12, 0});
  // The impulse is divided by the mass of 2. The earlier one was not saved up, or this would be
  // (8, 12, 0).
  EXPECT_EQ(body.Velocity(), Vector3(4, 6, 0));
  StepFrames(18);
  // After 0.6 seconds the start speed gives 3.6 units, and gravity near 9.8 takes about 1.8 of
  // them.
  EXPECT_NEAR(monster->Position().y, 1.75f, 0.1f);
  StepFrames(90);
  EXPECT_NEAR(monster->Position().y, 0, 0.1f);
  EXPECT_GT(monster->Position().x, 9);
  EXPECT_LT(Length(body.Velocity()), 0.1f);
  EXPECT_THAT(log->Collisions, testing::Contains("Ground"));

  body.AddImpulse(kUp * 9.0f);
  body.SetKinematic(true);
  // Becoming kinematic drops the speed that the impulse has just given.
  EXPECT_EQ(body.Velocity(), kZero);
}

TEST(RigidBodies, AFastBodyDoesNotPassThroughTheGroundInALongFrame) {
  support::SpawnGround();
  const Handle<SceneObject> ball = Spawn("{position: [7, 30, 3], SphereCollider: {}, RigidBody: {}}");
  // One step of a third of a second covers 40 units, from 30 above the ground to 10 below it, so a
  // check of end positions alone would miss the ground.
  ball->GetComponent<RigidBody>()->SetVelocity(kDown * 120.0f);
  for (int i = 0; i < 9; ++i) Physics::Step(1.0f / 3);
  EXPECT_NEAR(ball->Position().y, 0.5f, 0.1f);
}

TEST(RigidBodies, ASteeredTriggerKeepsItsVelocityThroughATeleport) {
  const Handle<SceneObject> flier =
      Spawn("{SphereCollider: {IsTrigger: true}, RigidBody: {UseGravity: false, Mass: 2}}");
  RigidBody& body = *flier->GetComponent<RigidBody>();
  body.SetVelocity(kForward * 3.0f);
  StepFrames(10);
  flier->SetPosition({0, 30, 0});
  StepFrames(30);
  // One second at speed 3, counted from the new place.
  EXPECT_LT(Distance(flier->Position(), {0, 30, 3}), 1e-3f);

  body.AddForce(kRight * 60.0f);
  StepFrames(2);
  // 60 / 2 * 1/30 adds 1 in the first step. The second adds nothing, so a force lasts for one
  // step.
  EXPECT_LT(Distance(body.Velocity(), {1, 0, 3}), 1e-3f);
  body.Drag = 3;
  StepFrames(60);
  // Two seconds at a drag of 3 leave about 3.16 * e^-6 = 0.008.
  EXPECT_LT(Length(body.Velocity()), 0.01f);
}

}  // namespace
}  // namespace engine
