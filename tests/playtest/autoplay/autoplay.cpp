/// `autoplay` and `autofight`: a sensible player, who reads the game's state to decide and acts through taps alone.
#include "engine/scene/loop.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/records.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/pve_manager.h"
#include "playtest/autoplay/errands.h"
#include "playtest/autoplay/fighting.h"
#include "playtest/autoplay/screens.h"
#include "playtest/playtest.h"
#include "playtest/tutorial_words.h"

namespace playtest::autoplay {
namespace {

constexpr double kLongestLevel = 20 * 60;
/// Play has stalled when no battle ends for this long.
constexpr double kLongestBattle = 5 * 60;
/// The battle races behind the other tabs, without the main turret, so errands are run in one go.
constexpr double kSecondsBetweenErrands = 20;
/// A boss that has won is challenged again after this gain in power, or after this long.
constexpr double kRematchPower = 1.2;
constexpr double kRematchSeconds = 180;

int Level() { return MainScreen() ? GeneralManager::GetManager<PVEManager>()->PVESid : 0; }

bool IsFightingBoss() {
  const BattleSceneBehaviour& battle = *BattleSceneBehaviour::Instance();
  return !battle.BattleOver && battle.CurPVEData->IsBossLevel;
}

/// The seconds since a value last changed.
template <class Value>
class Unchanged {
 public:
  double SecondsOf(const Value& value) {
    if (std::exchange(m_Value, value) != value) m_Since = Time::RealNow();
    return Time::RealNow() - m_Since;
  }

 private:
  Value m_Value{};
  double m_Since = Time::RealNow();
};

class AutoPlayer {
 public:
  explicit AutoPlayer(bool runsErrands) : m_RunsErrands(runsErrands) {}

  /// Runs at least a frame. Throws Failure when play has stalled.
  void Act() {
    RunFrames(1);
    if (Loop::IsQuitRequested()) throw Failure("expected the game to be running, found that it has quit");
    CheckForStall();
    if (FollowFingerOnce()) return;
    if (!IsWayClear()) return ClearWay();
    KeepDiary();
    if (IsFightingBoss()) {
      m_PowerAtBoss = ToolKit::GetTotalFightPower();
      m_LeftBossAt = Time::RealNow();
    } else if (m_RunsErrands && Time::RealNow() >= m_ErrandsDueAt) {
      if (RunErrand()) return;
      m_ErrandsDueAt = Time::RealNow() + kSecondsBetweenErrands;
    }
    if (!GoToTab(BottomButtonType::Battlefield)) return;
    if (!WantsRematch() || !ChallengeBoss()) Fight();
  }

 private:
  bool WantsRematch() const {
    return IsBossWaiting() && (ToolKit::GetTotalFightPower() > m_PowerAtBoss * kRematchPower ||
                               Time::RealNow() > m_LeftBossAt + kRematchSeconds);
  }

  void CheckForStall() {
    if (m_Results.SecondsOf(ReadName("wins") + "/" + ReadName("losses")) < kLongestBattle) return;
    throw Failure(Format("expected play to go on, found it stalled on level {0}: battle {1}, {2} attackers, screen {3}",
                         Level(), ReadName("battle"), ReadName("attackers"), ReadName("screen")));
  }

  /// A line in the log for each level reached, for whoever tunes the tables.
  void KeepDiary() {
    const Player& player = *Player::Instance();
    if (!BattleSceneBehaviour::Instance()->BattleOver) {
      m_LowestLife = std::min(m_LowestLife, player.CurretPlayerBase->LifePercent());
    }
    if (std::exchange(m_NotedLevel, Level()) == Level()) return;
    Log::Info("autoplay: level={0} time={1:0} wins={2} losses={3} lowest_life={4:0.00} main_turret={5} objects={6}",
              Level(), Time::RealNow(), ReadName("wins"), ReadName("losses"), std::exchange(m_LowestLife, 1),
              player.GetCurrentMainTurret()->Level, ReadName("objects"));
  }

  const bool m_RunsErrands;
  double m_ErrandsDueAt = 0;
  ZVInt m_PowerAtBoss;
  double m_LeftBossAt = 0;
  Unchanged<std::string> m_Results;
  int m_NotedLevel = 0;
  float m_LowestLife = 1;
};

/// Without `within`, each level has its own limit.
void Autoplay(const Arguments& arguments) {
  const int goal = arguments.Integer(0);
  const double start = Time::RealNow();
  AutoPlayer player(true);
  Unchanged<int> level;
  while (Level() < goal) {
    const bool isLate =
        arguments.Within ? Time::RealNow() > start + *arguments.Within : level.SecondsOf(Level()) > kLongestLevel;
    if (isLate)
      throw Failure(Format("expected level {0}, found {1} after {2:0} s", goal, Level(), Time::RealNow() - start));
    player.Act();
  }
}

void Autofight(const Arguments& arguments) {
  const double end = Time::RealNow() + arguments.Number(0);
  AutoPlayer player(false);
  while (Time::RealNow() < end) player.Act();
}

const Word kAutoplay("autoplay", "LEVEL [within SECONDS]", &Autoplay);
const Word kAutofight("autofight", "SECONDS", &Autofight);

}  // namespace
}  // namespace playtest::autoplay
