/*
 * Spawns particle systems from short YAML fields, runs the game loop for a set time and checks
 * what each system submits to a draw queue. Particles are seen only as drawn sprites, so the tests
 * don't depend on how the system stores them. The order of loop calls and moves matters, since it
 * decides where a burst starts.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/random.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/loop.h"
#include "support/support.h"

namespace engine {
namespace {

Handle<ParticleSystem> Make(std::string_view fields) {
  return support::Spawn(Format("ParticleSystem: {0}", fields))->GetComponent<ParticleSystem>();
}

// The scale of 0.001 keeps positions up to 1000 units out within 1 in clip space. The sprites are
// copied because the queue ends here.
std::vector<SpriteDraw> Shown(const ParticleSystem& system) {
  DrawQueue queue({.WorldToClip = glm::scale(Matrix4(1), Vector3(0.001f)), .IsParallel = true});
  system.Submit(queue);
  return {queue.Sprites().begin(), queue.Sprites().end()};
}

TEST(ParticleSystem, EmitsAsItsTimingSays) {
  // With a Duration of 0.8 the loop bursts at 0, 0.8 and 1.6 seconds, which makes 15. At a speed
  // of 0.25, two seconds count as 0.5, within the Lifetime of 1.
  const struct {
    const char* Fields;
    int CountAfterTwoSeconds;
    bool IsPlaying;
  } cases[] = {
      {"{Burst: 5, Lifetime: 9}", 5, true},
      {"{Burst: 5, Lifetime: 1}", 0, false},
      {"{Burst: 5, Lifetime: 9, Delay: 3}", 0, true},
      {"{Burst: 5, Lifetime: 9, Loop: true, Duration: 0.8}", 15, true},
      {"{Burst: 5, Lifetime: 9, PlayOnEnable: false}", 0, false},
      {"{Burst: 5, Lifetime: 1, SimulationSpeed: 0.25}", 5, true},
      {"{Rate: 10.5, Lifetime: 9}", 10, true},
      {"{Rate: 900, Lifetime: 9, MaxParticles: 40}", 40, true},
  };
  for (const auto& [fields, count, isPlaying] : cases) {
    const auto system = Make(fields);
    Loop::RunSeconds(2);
    EXPECT_EQ(std::ssize(Shown(*system)), count) << fields;
    EXPECT_EQ(system->IsPlaying(), isPlaying) << fields;
  }
}

TEST(ParticleSystem, FlightFollowsSpeedGravityDragAndScale) {
  // Gravity takes 8 / 2 = 4 off the height; drag leaves 10 * (1 - e^-2) / 2 = 4.323 units of
  // flight.
  const struct {
    const char* Fields;
    float Scale;
    Vector3 AfterASecond;
  } cases[] = {
      {"{Shape: Cone, Lifetime: 2, Speed: 10, Gravity: 8, Direction: [0, 0, 1]}", 1, {0, -4, 10}},
      {"{Shape: Cone, Lifetime: 2, Speed: 10, Drag: 2}", 1, {0, 4.323f, 0}},
      {"{Shape: Cone, Lifetime: 2, Speed: 10}", 3, {0, 30, 0}},
  };
  for (const auto& [fields, scale, expected] : cases) {
    const auto system = Make(fields);
    system->Owner()->SetLocalScale(Vector3(scale));
    system->Emit(1);
    Loop::RunFrames(30);
    EXPECT_LT(Distance(Shown(*system).at(0).Centre, expected), 0.01f) << fields;
    EXPECT_FLOAT_EQ(Length(Shown(*system).at(0).Right), scale / 2) << fields;
  }
}

TEST(ParticleSystem, ABurstComesFromWhereTheObjectIsPutAfterItsRestart) {
  const auto local = Make("{Burst: 1}");
  const auto world = Make("{Burst: 1, WorldSpace: true}");
  Loop::RunSeconds(3);
  for (ParticleSystem* system : {local, world}) {
    system->Restart();
    // The burst comes in the next frame, not in Restart, so it starts at 5. The later move to 9
    // carries only local particles along.
    system->Owner()->SetPosition({5, 0, 0});
    Loop::RunFrames(1);
    system->Owner()->SetPosition({9, 0, 0});
  }
  EXPECT_EQ(Shown(*local).at(0).Centre.x, 9);
  EXPECT_EQ(Shown(*world).at(0).Centre.x, 5);
}

TEST(ParticleSystem, DrawingRepeatsExactlyAndLeavesTheGamesChanceAlone) {
  Random::Seed(7);
  const auto system = Make("{Burst: 9, Speed: [1, 9]}");
  Loop::RunFrames(9);
  EXPECT_EQ(Shown(*system).at(4).Centre, Shown(*system).at(4).Centre);
  EXPECT_NE(Shown(*system).at(4).Centre, Shown(*system).at(5).Centre);
  // Equal only if nothing drew from the shared stream since the seed.
  EXPECT_EQ(Random::Value(), RandomStream(7).Value());
}

}  // namespace
}  // namespace engine
