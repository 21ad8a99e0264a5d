/// Carries work from other threads to the main thread.
#pragma once

#include <functional>

#include "game/core/prelude.h"

namespace game {

class UnitThreadUtil : public Component {
 public:
  using Action = std::function<void()>;
  static constexpr int MaxThreads = 8;

  /// Makes the dispatcher if there is none. Main thread only: call it at start-up, before other threads queue work.
  static void Initialize();
  static UnitThreadUtil* Current();

  /// From any thread. The action runs in the next frame, or after `time` seconds of engine time. One that throws drops
  /// the rest of its frame's batch.
  static void QueueOnMainThread(Action action, float time = 0);
  /// Runs the action on a worker, after waiting for one to be free. An exception that leaves it is logged.
  static void RunAsync(Action action);

 private:
  void OnCreated() override { _current = this; }
  void OnDisabled() override;
  void OnUpdate() override;

  static inline Handle<UnitThreadUtil> _current;
};

}  // namespace game
