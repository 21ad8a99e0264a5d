/// A save, which the game makes in the middle of a frame.
#include <benchmark/benchmark.h>

#include "engine/platform/preferences.h"
#include "game/player/player.h"
#include "support/player.h"
#include "support/support.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

/// Building the record and writing it to the store's file.
void SaveLateGame(benchmark::State& state) {
  static const TemporaryFolder folder;
  Player& player = *Player::Instance();
  if (!player.InitOver()) {
    support::SetUpProcess();
    Preferences::Instance().Open(folder / "prefs.sqlite");
    support::StartPlayer("bench");
    support::AdvancePlayer(2500);
  }
  for (auto _ : state) {
    player.SetDiamond(1);  // The store would skip a text that it already holds.
    player.SavePlayerData(false);
  }
  state.counters["bytes"] = Preferences::Instance().GetString(player.UserID).size();
}
BENCHMARK(SaveLateGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
