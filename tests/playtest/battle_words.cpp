/// What scripts can read of the battle, and the short cut to a level.
#include "engine/platform/digest.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/map/map_params.h"
#include "game/battle/units/fight_behaviour.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/player/services/pve_manager.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using namespace game;
using Battle = BattleSceneBehaviour;

constexpr float kStartUpSeconds = 60;

// Both counts run over the whole script and are not reset by a change of level.
int g_Wins = 0;
int g_Losses = 0;

void CountResult(bool victor) { ++(victor ? g_Wins : g_Losses); }

void ListenOnce() {
  static bool isListening = false;
  // This runs before each frame, and the order of the tests matters: the flag is set only once a
  // battle scene exists, so earlier calls leave it clear and try again. After that the listener is
  // not added twice, which would count a result double.
  if (!Battle::Instance() || std::exchange(isListening, true)) return;
  Messenger::AddListener(EGameEvent::E_BattleEnd, &CountResult);
}

bool HasBegun() { return Battle::Instance() && Battle::Instance()->InBattle; }

std::string BattleState() {
  if (!HasBegun()) return "none";
  // Being over outranks being paused.
  if (Battle::Instance()->BattleOver) return "over";
  return Battle::PauseBattle() ? "paused" : "running";
}

std::string LivingAttackers() {
  return std::to_string(std::ranges::count_if(Battle::Attackers, [](FightBehaviour* unit) { return !unit->IsDie; }));
}

// A fingerprint for telling whether two runs reached the same state. It covers the save, then the
// life and position of the attackers and after them the defenders, in list order, so the same
// units in another order give another digest. Dead units still in the lists count too.
std::string Digest() {
  if (!HasBegun()) throw Failure("a battle, but none has begun");
  std::string state = ReadName("save");
  for (const auto* camp : {&Battle::Attackers, &Battle::Defenders}) {
    for (const FightBehaviour* unit : *camp) {
      const Vector3 place = unit->Position();
      state += Format("|{0} {1} {2} {3}", unit->Fightable->CurLife().ToString(), place.x, place.y, place.z);
    }
  }
  return Md5Hex(state);
}

/// Abandons the running battle without a result.
void GoToLevel(const Arguments& arguments) {
  const int sid = arguments.Integer(0);
  // Waiting here lets a script use this word first thing, while the game is still starting up.
  if (!RunUntil(&HasBegun, kStartUpSeconds)) throw Failure("a battle to leave, but none has begun");
  // Checked before anything is touched, so a wrong number leaves the running battle as it was.
  if (!SampleFactory::PVESampleFactory.Get(sid)) throw Unusable(Format("there is no level {0}", sid));

  PVEManager& levels = *GeneralManager::GetManager<PVEManager>();
  levels.SetCurretPVE(sid);
  levels.CanChangeLevel = false;
  // The old battle's scene, ammunition and buffs go before the new level is set up, as clearing
  // afterwards would hit the new one.
  Battle::Instance()->ClearBattleScene();
  Battle::Instance()->ClearAmmoAndPlayerBuff();
  Battle::Instance()->ChallengePVELevel(SampleFactory::PVESampleFactory.GetInstance(sid), true);
  RunFrames(2);  // For its map.
}

const BeforeEachFrame kListen(&ListenOnce);
const Name kBattle("battle", &BattleState);
const Name kMap("map", [] { return MapParams::Current ? MapParams::Current->Owner()->Name() : "none"; });
const Name kWins("wins", [] { return std::to_string(g_Wins); });
const Name kLosses("losses", [] { return std::to_string(g_Losses); });
const Name kAttackers("attackers", &LivingAttackers);
const Name kDigest("digest", &Digest);
const Word kGoto("goto", "LEVEL", &GoToLevel);

}  // namespace
}  // namespace playtest
