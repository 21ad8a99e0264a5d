/// A whole frame of a full battle, without drawing: 19 turrets and 3 heroes against a crowd that never thins.
#include <benchmark/benchmark.h>

#include "game/battle/units/arena.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/player/player.h"
#include "game/player/player_buff.h"
#include "support/support.h"

namespace game {
namespace {

// Returns at once when a battle scene exists, so the runs for 50, 200 and 800 units can share one
// defence within a process.
void StartFullDefence() {
  if (BattleSceneBehaviour::Instance()) return;
  support::SetUpProcess();
  support::FortifyBase(19);
  PlayerBaseBehaviour& base = *support::StartEmptyBattle().PlayerBaseBehaviour;
  arena::MakeHarmlessAndTough(base);
  const auto autoAttack = std::make_shared<PlayerAutoAttackBuff>();
  autoAttack->RemainTime = 1;
  Player::Instance()->PlayerBuffDic.Set(AdvertisingType::AutoAttackBuff, autoAttack);
  base.MainTurretBehaviour->AutoAttackBuffRefresh();
  for (const int sid : {7001, 7004, 7007}) {
    const auto hero = arena::CreateHero(sid);
    hero->SetMaxAtkAndLife(hero->Fightable->AtkWithLevel, arena::kEndless);
  }
}

/// Melee and ranged walkers, and one aircraft in ten. No shot kills them.
void KeepUpTheCrowd(int count) {
  // The draw is even over the ten entries, so repetition is weight: 101 comes up three times in
  // ten, each other number once.
  constexpr int kSids[] = {101, 101, 101, 102, 103, 105, 106, 107, 201, 109};
  while (std::ssize(BattleSceneBehaviour::Attackers) < count) {
    // Turns the forward vector by any angle about the vertical and stretches it, which gives a
    // point on a ring 40 to 60 from the origin.
    const Vector3 start = Euler(0, Random::Range(0.0f, 360.0f), 0) * kForward * Random::Range(40.0f, 60.0f);
    const auto unit = arena::Drop(kSids[Random::Range(0, int(std::size(kSids)))], start);
    unit->SetMaxAtkAndLife(ZVInt::One, arena::kEndless * arena::kEndless);
  }
}

void BattleFrame(benchmark::State& state) {
  constexpr int kWarmUpFrames = 450;
  const auto frame = [&] {
    KeepUpTheCrowd(state.range());
    Loop::RunFrames(1);
  };
  StartFullDefence();
  // KeepUpTheCrowd only adds units, so a crowd left by an earlier run has to go before the
  // warm-up.
  BattleSceneBehaviour::Instance()->ClearBattleScene();
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  for (auto _ : state) frame();
}
// A fixed count keeps the library from calling the function repeatedly to find one, which would
// repeat the 450 warm-up frames each time.
BENCHMARK(BattleFrame)->Arg(50)->Arg(200)->Arg(800)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
