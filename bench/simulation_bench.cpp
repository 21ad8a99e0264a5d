/// What a battle asks of physics, navigation and animation, without the game.
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/loop.h"
#include "support/support.h"

namespace engine {
namespace {

constexpr std::string_view kMap = R"(
  model: map_ice
  solid: Terrain
  NavSurface: {}
  NavObstacle: {Radius: 17.5})";
constexpr std::string_view kMonster = R"(
  model: monster_crawler
  layer: Attacker
  BoxCollider: {IsTrigger: true, Center: [0, 1, 0], Size: [3, 2, 3]}
  RigidBody: {IsKinematic: true}
  NavAgent: {Speed: 5, Radius: 1.2}
  Animator: {Controller: Unit})";
constexpr std::string_view kBullet = R"(
  layer: Bullet
  BoxCollider: {IsTrigger: true, Size: [0.01, 0.01, 3]}
  RigidBody: {IsKinematic: true})";

Vector3 AnyHeading() { return Euler(0, Random::Range(0.0f, 360.0f), 0) * kForward; }

// The destination is set after the jump, so that the way is sought from the new place.
void SendAtBase(SceneObject& monster, float distance) {
  monster.SetPosition(AnyHeading() * distance);
  monster.GetComponent<NavAgent>()->SetDestination(kZero);
  monster.GetComponent<Animator>()->SetInteger("State", 2);
}

// The bullet starts 10 above the origin and aims at the ground, so it must come down. At 3 a frame
// it passes below 0 after 8 frames for a target 20 away, and after 31 for one 90 away. LookAt
// needs the new position first.
void Shoot(SceneObject& bullet) {
  bullet.SetPosition(kUp * 10.0f);
  bullet.LookAt(AnyHeading() * Random::Range(20.0f, 90.0f));
}

// The text is parsed once and its prototype instantiated `count` times, so 800 monsters do not
// mean 800 readings of YAML.
std::vector<Handle<SceneObject>> SpawnMany(std::string_view yaml, int count, SceneObject* parent) {
  const Template source("Many", yaml);
  std::vector<Handle<SceneObject>> objects;
  for (int i = 0; i < count; ++i) objects.push_back(Instantiate(*source.Prototype(), parent));
  return objects;
}

/// Walking, animated monsters, and three bullets for every two of them.
void SimulationFrame(benchmark::State& state) {
  support::SetUpProcess();
  const Handle<SceneObject> map = support::Spawn(kMap);
  const auto monsters = SpawnMany(kMonster, state.range(), map);
  const auto bullets = SpawnMany(kBullet, state.range() * 3 / 2, map);
  for (SceneObject* monster : monsters) SendAtBase(*monster, Random::Range(20.0f, 90.0f));
  for (SceneObject* bullet : bullets) Shoot(*bullet);
  for (auto _ : state) {
    for (SceneObject* monster : monsters) {
      // 20 lies just outside the map's obstacle of radius 17.5. Walkers are sent back out before
      // they reach it, so the number on the move holds steady.
      if (Length(monster->Position()) < 20) SendAtBase(*monster, 90);
    }
    for (SceneObject* bullet : bullets) {
      if (bullet->Position().y < 0) Shoot(*bullet);
      // The step equals the collider's length of 3, so the boxes of successive frames meet end to
      // end and leave no gap along the path.
      bullet->SetPosition(bullet->Position() + bullet->Forward() * 3.0f);
    }
    Loop::RunFrames(1);
  }
  // Monsters and bullets are children of the map and go with it, before the next run spawns its
  // own.
  map->DestroyNow();
}
BENCHMARK(SimulationFrame)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

void NavigationBake(benchmark::State& state) {
  support::SetUpProcess();
  // The time covers spawning and destroying the whole map, model included, not the navigation
  // surface alone.
  for (auto _ : state) support::Spawn(kMap)->DestroyNow();
}
BENCHMARK(NavigationBake)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
