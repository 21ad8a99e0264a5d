/*
 * Runs the game's frames on a steady clock. Each round sleeps until the frame is due, handles
 * window events, steps the game by the time that really passed, and draws. A minimised window
 * holds the loop with game and sound paused.
 */
#include "engine/platform/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/platform/window.h"
#include "engine/scene/loop.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

void SetPaused(bool paused) {
  Mixer::SetSuspended(paused);
  Loop::SetPaused(paused);
}

void WaitWhileMinimised(Window& window) {
  constexpr float kPatience = 0.25f;  // Seconds; a signal does not end the wait by itself.
  SetPaused(true);
  while (window.IsMinimised() && !window.WasAskedToClose()) window.PollEvents(kPatience);
  // A window closed while minimised stays paused, since the loop is about to quit.
  if (!window.WasAskedToClose()) SetPaused(false);
}

}  // namespace

void RunMainLoop(Window& window, const std::function<void(OverlayList&)>& drawInterface) {
  OverlayList overlay;
  Clock::time_point lastStep = Clock::now();
  Clock::time_point nextStep = lastStep;
  while (!Loop::IsQuitRequested()) {
    std::this_thread::sleep_until(nextStep);
    window.PollEvents();
    if (window.IsMinimised()) WaitWhileMinimised(window);
    if (window.WasAskedToClose()) break;

    const Clock::time_point now = Clock::now();
    Loop::Step(std::chrono::duration<float>(now - lastStep).count());
    lastStep = now;
    Guarded([&] {
      overlay.Clear();
      drawInterface(overlay);
      window.Draw(overlay);
    });

    // A late frame is not made up for.
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(Loop::TargetFrameRate, 1);
    // At 50 frames a second, a frame due at 100 ms and begun at 105 puts the next at 120; begun at
    // 130, it puts the next at 130, with no sleep.
    nextStep = std::max(nextStep + period, now);
  }
  Loop::Quit();
}

}  // namespace engine
