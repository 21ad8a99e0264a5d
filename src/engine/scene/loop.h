/// The frame: what happens in which order, and the application's pause and end.
#pragma once

#include "engine/base/callback.h"

namespace engine {

/// The moments at which the engine's systems run, in order, with the components' hooks between them.
enum class Phase {
  Input,     ///< Raw input. Then: OnStart, OnFixedUpdate and its routines.
  Gestures,  ///< Pointer events and recognisers. Then: OnUpdate, routines.
  Navigation,
  Animation,  ///< Then: OnLateUpdate.
  Effects,    ///< Particles, trails, debris, sound.
  Layout,
  Draw,  ///< Then: end-of-frame routines, destruction.
};

/// Adds a system to every frame. In a .cpp file: `const FrameSystem kAgents(Phase::Navigation, &StepAgents);`.
struct FrameSystem {
  FrameSystem(Phase phase, void (*step)());
};

class Loop {
 public:
  /// Runs one frame that took `realDelta` seconds.
  static void Step(float realDelta);
  /// Runs frames on the virtual clock, at 30 a second, as fast as it can. The clock waits for requests in flight.
  static void RunFrames(int count);
  static void RunSeconds(float seconds);

  /// Tells the components, once for each change.
  static void SetPaused(bool paused);
  static bool IsPaused();
  /// Asks whoever drives the loop to call Quit() after this frame.
  static void RequestQuit();
  static bool IsQuitRequested();
  /// The pause (unless the application is paused already), then OnApplicationQuit, as a phone closes an application.
  /// Acts once.
  static void Quit();

  static inline int TargetFrameRate = 60;
  static inline bool KeepScreenAwake = false;
};

}  // namespace engine
