/// A broadcast to a few listeners, as the battle makes every frame.
#include <benchmark/benchmark.h>

#include <array>

#include "game/core/messenger.h"

namespace game {
namespace {

struct Listener : engine::Object {
  void OnBattleTime(float time) { Total += time; }
  float Total = 0;
};

void Broadcast(benchmark::State& state) {
  std::array<Listener, 4> listeners;
  for (Listener& listener : listeners) {
    Messenger::AddListener(EGameEvent::E_BattleTimeChange, &listener, &Listener::OnBattleTime);
  }
  for (auto _ : state) Messenger::Broadcast(EGameEvent::E_BattleTimeChange, 1.0f);
}
BENCHMARK(Broadcast);

}  // namespace
}  // namespace game
