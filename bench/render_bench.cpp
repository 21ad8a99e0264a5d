/// What a crowded frame costs to draw at 540 x 960.
#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "engine/platform/window.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/scene/loop.h"
#include "support/support.h"

namespace engine {
namespace {

// DrawBattlefield looks for a Light and a PostVolume below the stage, so one of each must stay in
// this text.
constexpr std::string_view kStage = R"(
  children:
    - {name: Camera, position: [79, 98, -43], rotation: [46, -61, 0], Camera: {}}
    - {name: Sun, rotation: [50, -10, 0], Light: {}, PostVolume: {Bloom: {Intensity: 1}}}
    - {name: Map, model: map_desert}
    - {name: Tower, model: base_tower}
    - {name: Wall, model: wall_steel_3})";

void DrawBattlefield(benchmark::State& state, RenderQuality quality) {
  constexpr int kMonsters = 100;
  support::SetUpProcess();
  Window window({.Offscreen = true});
  const auto stage = support::Spawn(kStage);
  // Every fourth monster smokes: of 100, 25 are ticks with a plume and 75 are crawlers with a blob
  // shadow.
  for (int i = 0; i < kMonsters; ++i) {
    const Vector2 place = Random::InsideUnitCircle() * 50.0f;
    const char* monster = i % 4 == 0 ? "{model: monster_tick, use: SmokePlume}" : "{model: monster_crawler, BlobShadow: {}}";
    support::Spawn(monster, stage)->SetPosition({place.x, 0, place.y});
  }
  Display::Quality = quality;
  // Low and Middle both go without shadows and bloom, so they differ only by what Display::Quality
  // itself changes.
  const bool isHigh = quality == RenderQuality::High;
  stage->GetComponentInChildren<Light>()->Shadows = isHigh ? ShadowMode::Soft : ShadowMode::None;
  stage->GetComponentInChildren<PostVolume>()->Bloom.Active = isHigh;
  Loop::RunSeconds(2);

  DrawStats stats = window.Draw({});  // The first frame compiles the shaders.
  // No frame of the Loop runs between the draws, so the scene stays as the two seconds before left
  // it.
  for (auto _ : state) stats = window.Draw({});
  state.counters["triangles"] = stats.Triangles;
  state.counters["draws"] = stats.DrawCalls;
  // The function is called again for the other qualities and while the library settles its
  // iteration count. A stage left behind would be drawn along with the next.
  stage->DestroyNow();
}
// Wall-clock time also covers waiting for the graphics driver, which the thread's processor time
// would leave out.
BENCHMARK_CAPTURE(DrawBattlefield, Low, RenderQuality::Low)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawBattlefield, Middle, RenderQuality::Middle)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawBattlefield, High, RenderQuality::High)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
