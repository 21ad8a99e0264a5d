/*
 * Runs the frame in a fixed order: systems registered by phase, with component hooks and routine
 * turns between them, and removal at the end. Pause and quit are flags kept here and announced to
 * the world when they change.
 */
#include "engine/scene/loop.h"

#include <cmath>
#include <map>

#include "engine/platform/http.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

bool g_Paused = false;
bool g_QuitRequested = false;
bool g_HasQuit = false;
double g_FixedTime = 0;

std::vector<void (*)()>& SystemsOf(Phase phase) {
  // Created on first use, because FrameSystem objects in other source files may register before
  // this file's globals are initialised.
  static std::map<Phase, std::vector<void (*)()>> systems;
  return systems[phase];
}

void RunSystems(Phase phase) {
  for (const auto step : SystemsOf(phase)) Guarded(step);
}

void RunFixedSteps(World& world) {
  constexpr double kRounding = 1e-6;
  // Catches up in whole steps: 0.1 s of engine time at 1/30 s a step gives three. The tolerance
  // keeps a rounding error from putting the last one off to the next frame.
  while (g_FixedTime + Time::kFixedDelta <= Time::Now() + kRounding) {
    g_FixedTime += Time::kFixedDelta;
    world.FixedUpdate();
    World::ResumeRoutines(Wait::Kind::FixedStep);
  }
}

}  // namespace

FrameSystem::FrameSystem(Phase phase, void (*step)()) { SystemsOf(phase).push_back(step); }

void Loop::Step(float realDelta) {
  World& world = World::Instance();
  Time::Advance(realDelta);

  http::Poll();
  RunSystems(Phase::Input);
  // Repeated before each batch of hooks, since what ran in between may have enabled new
  // components.
  world.StartComponents();
  RunFixedSteps(world);
  RunSystems(Phase::Gestures);

  world.StartComponents();
  world.Update();
  World::ResumeRoutines(Wait::Kind::Frame);
  RunSystems(Phase::Navigation);
  RunSystems(Phase::Animation);

  world.StartComponents();
  world.LateUpdate();
  world.StartComponents();
  RunSystems(Phase::Effects);
  RunSystems(Phase::Layout);
  RunSystems(Phase::Draw);

  World::ResumeRoutines(Wait::Kind::EndOfFrame);
  world.Sweep();
}

void Loop::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    http::WaitForTransfers();
    Step(Time::kFixedDelta);
  }
}

// Rounds, so a quotient just under 30 still gives 30 frames.
void Loop::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / Time::kFixedDelta))); }

void Loop::SetPaused(bool paused) {
  if (std::exchange(g_Paused, paused) != paused) World::Instance().AnnouncePause(paused);
}

bool Loop::IsPaused() { return g_Paused; }
void Loop::RequestQuit() { g_QuitRequested = true; }
bool Loop::IsQuitRequested() { return g_QuitRequested; }

void Loop::Quit() {
  if (std::exchange(g_HasQuit, true)) return;
  SetPaused(true);
  World::Instance().AnnounceQuit();
}

}  // namespace engine
