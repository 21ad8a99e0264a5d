/// A broadcast to a few listeners, as the battle makes every frame.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "allocations.h"
#include "game/core/messenger.h"

namespace game {
namespace {

struct Listener : engine::Object {
  void OnBattleTime(float time) { Total += time; }
  float Total = 0;
};

void Broadcast(benchmark::State& state) {
  // Shared-owned, as components are, so that the broadcast also keeps them alive while it runs.
  std::array<std::shared_ptr<Listener>, 4> listeners;
  for (auto& listener : listeners) {
    listener = std::make_shared<Listener>();
    Messenger::AddListener(EGameEvent::E_BattleTimeChange, listener.get(), &Listener::OnBattleTime);
  }
  Messenger::Broadcast(EGameEvent::E_BattleTimeChange, 1.0f);  // The first one readies the bus's lasting storage.
  const bench::AllocationCount allocations(state);
  for (auto _ : state) Messenger::Broadcast(EGameEvent::E_BattleTimeChange, 1.0f);
}
BENCHMARK(Broadcast);

}  // namespace
}  // namespace game
