/// From the game's start through each battle's start and end to the next level.
#include "engine/assets/scenes.h"
#include "engine/navigation/nav_surface.h"
#include "game/app/analytics/events.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/map/battle_scene_manager.h"
#include "game/battle/scene/map/bgm.h"
#include "game/battle/scene/skills/missile_support_skill.h"
#include "game/battle/units/heroes/i_hero.h"
#include "game/config/records.h"
#include "game/core/assets/pre_load_assets.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/core/time_event_manager.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/mission_manager.h"
#include "game/player/services/pve_manager.h"
#include "game/player/services/turret_manager.h"

namespace game {
namespace {

// Real seconds.
constexpr float kReplayDelay = 5;
constexpr float kVictorySilence = 3;

/// How the running level came about, for the record of its end.
PassType g_PassType = PassType::NewStart;

PassType PassTypeOf(const JsonClass::PVE& current, const JsonClass::PVE& next) {
  if (next.Sid != current.Sid) return PassType::ReplayAfterWin;
  return current.IsFirstChallenge ? PassType::NewStart : PassType::RetryAfterLoss;
}

PVEManager& Levels() { return *GeneralManager::GetManager<PVEManager>(); }

const JsonClass::Chapter& ChapterOf(const JsonClass::PVE& level) {
  return Require(level.Chapter(), "the level's chapter");
}

/// Building a map and baking its ground would stall the change of chapter, so both are done during the level before.
Routine PrepareMap(std::string scene) {
  constexpr float kPause = 0.5f;  // Real seconds; each piece of work has a frame to itself.
  co_await RealSeconds(kPause);
  if (Scenes::IsLoaded(scene)) co_return;
  const Handle<NavSurface> ground = Scenes::Prepare(scene).GetComponentInChildren<NavSurface>();
  co_await NextFrame();
  // A map without a NavSurface is left unbaked.
  if (ground) ground->BakeAhead();
}

}  // namespace

void BattleSceneBehaviour::StartGame() {
  for (const auto& turret : SampleFactory::TurretSampleFactory) turret->LevelChange(true);
  InitTestMainTurrets();
  Player::Instance()->FirstInit();
  InitTestBattle();
}

void BattleSceneBehaviour::InitTestMainTurrets() {
  for (const int sid : ToolKit::SplitStringToIntArray(MainTurrets)) {
    if (const auto turret = SampleFactory::TurretSampleFactory.Get(sid)) {
      GeneralManager::GetManager<TurretManager>()->AllMainTurretList.push_back(turret);
    } else {
      Log::Error("没有找到对应的主炮 {0}", sid);
    }
  }
}

// Makes the first level ready without starting it: start is false, so the level, map and music are
// set up and the battle stays paused. Once InBattle is set the call does nothing, which keeps it
// from replacing a level in play.
void BattleSceneBehaviour::InitTestBattle() {
  if (InBattle) return;
  SetPauseBattle(true);
  ChangePVELevel(false, false);
}

void BattleSceneBehaviour::PlayeBornAnimation() { PlayerBaseBehaviour->PlayBornAnimation(); }

void BattleSceneBehaviour::EnterLevel(bool victor) {
  // The permission is spent by the first call, so several screens closing after one battle move on
  // by one level only. BattleEnd grants it again.
  if (std::exchange(Levels().CanChangeLevel, false)) ChangePVELevel(victor, true);
}

void BattleSceneBehaviour::ChangePVELevel(bool win, bool start) {
  Messenger::Broadcast(EGameEvent::E_RefreshBottomRedPoint);
  m_IsPlayerChallengeBoss = false;

  // CurPVEData is empty before the first battle, and the manager's CurrentPVE then gives the
  // starting point.
  const LevelPtr current = CurPVEData ? CurPVEData : Levels().CurrentPVE;
  const LevelPtr next = Levels().GetNextLevel(win, Require(current, "the current level").Sid);
  // True for a boss that has been tried before; a boss met for the first time is entered without
  // waiting.
  const bool waitsForChallenge = Require(next, "the next level").IsBossLevel && !next->IsFirstChallenge;
  g_PassType = PassTypeOf(*current, *next);
  if (start && waitsForChallenge) {
    Messenger::Broadcast(EGameEvent::E_RefreshBossLevelTip, true);
    // CurPVEData is left as it is, so when the delay ends the level just played is fought again.
    // The waiting boss is entered only through ChallengeBossLevel.
    TimeEventManager::DelayAction(kReplayDelay, {this, &BattleSceneBehaviour::ReChallengePVELevel});
    return;
  }
  ChallengePVELevel(next, start);
  if (start) RecordEvent(StartPVEChallengeEvent(*next, g_PassType));
}

void BattleSceneBehaviour::ReChallengePVELevel() {
  // Much can happen during the delay: BattleOver is false if another battle has begun, and the
  // flag is set if the player has gone to the boss. In either case the replay is dropped.
  if (BattleOver && !m_IsPlayerChallengeBoss) ChallengePVELevel(CurPVEData, true);
}

void BattleSceneBehaviour::ChallengeBossLevel() {
  if (m_IsPlayerChallengeBoss) return;
  const LevelPtr level = Levels().GetBossLevel();
  if (!level || !level->IsBossLevel) return;
  // Set before the fight is set up, so that a second press and a pending ReChallengePVELevel both
  // give way. The next ChangePVELevel clears it.
  m_IsPlayerChallengeBoss = true;
  Messenger::Broadcast(EGameEvent::E_ClearBattleScene);
  // Besides removing the units this sets BattleOver, without which BattleStart would return at
  // once when the challenge interrupts a running battle.
  ClearBattleScene();
  ChallengePVELevel(level, true);
}

// The order matters: CurPVEData must be in place before the map and music are chosen from it, and
// both are chosen before BattleStart opens the fight.
void BattleSceneBehaviour::ChallengePVELevel(LevelPtr pve, bool start) {
  Log::Info("--------ChallengePVELevel----1--");
  CurPVEData = pve;
  // Written to the factory's row and not to the private copy, which the next level replaces.
  SampleFactory::PVESampleFactory.At(pve->Sid).IsFirstChallenge = false;
  Messenger::Broadcast(EGameEvent::E_LevelReach, pve->Level);
  CurPVEData->BattleInit();
  PrepareMapAndMusic();
  Log::Info("--------ChallengePVELevel----3-start={0}", start);
  if (start) BattleStart(false);
}

void BattleSceneBehaviour::PrepareMapAndMusic() {
  const JsonClass::Chapter& chapter = ChapterOf(*CurPVEData);
  // Looks one Sid ahead: if level 12 is being set up and level 13 plays on another scene, that
  // scene is prepared while 12 is fought. Past the last level there is no row and nothing to
  // prepare.
  const LevelPtr next = SampleFactory::PVESampleFactory.Get(CurPVEData->Sid + 1);
  if (next && ChapterOf(*next).Scene != chapter.Scene) StartTask(this, PrepareMap(ChapterOf(*next).Scene));
  // On an unchanged map a normal level after a win leaves the music alone; after a beaten boss,
  // CelebrateBossWin brings it back by itself.
  if (chapter.Scene == m_LastScene) {
    if (CurPVEData->IsBossLevel) {
      BGM::Instance()->ChangeBGM(PreLoadAssets::Sound_BGM_Boss);
    } else if (!m_Win) {
      BGM::Instance()->ChangeBGM(chapter.BGM);  // A lost boss would leave its music over the levels before it.
    }
    return;
  }
  // The name is empty on the first call, when no earlier map can have left ammunition or buffs
  // behind.
  if (!m_LastScene.empty()) ClearAmmoAndPlayerBuff();
  m_LastScene = chapter.Scene;
  // These objects belong to the map being left. Dropping them keeps the ReLoadBattleTerrain in
  // BattleStart from waking scenery of the old map.
  Explodables.clear();
  Log::Info("--------ChallengePVELevel----2-ChangeBattleScene-");
  BattleSceneManager::Instance()->ChangeBattleScene(chapter.Scene, chapter.BGM, chapter.Type);
}

void BattleSceneBehaviour::BattleStart(bool initPlayerBase) {
  // A running battle is never restarted from here; a caller that wants to break one off runs
  // ClearBattleScene first.
  if (!BattleOver) return;
  InitMonsterTime = 0;
  InBattle = true;
  BattleOver = false;
  Levels().CanChangeLevel = false;  // Else a screen that closes while the base falls would move on before the result.
  SetPauseBattle(false);

  Player& player = *Player::Instance();
  player.CalculateCoinAndExpAddSpeed();
  player.CurretPlayerBase->SetCurLife(player.CurretPlayerBase->LifeWithLevel);
  if (initPlayerBase) PlayerBaseBehaviour->EnterBattleOnce();
  RefreshHero();
  PlayerBaseBehaviour->Refresh();
  // IsLevelWon refuses a win while this is set, so a base that fell in the last battle must be
  // marked alive before the first step.
  PlayerBaseBehaviour->IsDie = false;
  ReLoadBattleTerrain();
  player.SavePlayerData(true);
}

void BattleSceneBehaviour::BattleEnd(bool victor) {
  // The local pointer keeps the skill alive through the call, since ResetState clears the field.
  if (const auto aimed = SupportSkill) aimed->ResetState();
  Levels().CanChangeLevel = true;
  m_Win = victor;
  if (victor) {
    RecordWin();
  } else {
    ResourcesLoader::RentSound(PreLoadAssets::Sound_Failure);
  }
  const int seconds = ToInt(InitMonsterTime);
  ClearBattleScene();
  if (CurPVEData) RecordEvent(EndPVEChallengeEvent(*CurPVEData, victor, seconds, g_PassType));
}

void BattleSceneBehaviour::RecordWin() {
  Player::Instance()->LastLevelTime = InitMonsterTime;
  MissionManager::Report(MissionTargetType::ReachLevel, CurPVEData->Sid);
  MissionManager::Report(MissionTargetType::LevelCount, CurPVEData->Sid);
  ServerExchangeManager::Instance()->PutPveLevelToServer();
  if (CurPVEData->IsBossLevel) {
    CelebrateBossWin();
  } else {
    ResourcesLoader::RentSound(PreLoadAssets::Sound_LevelWin_Normal);
  }
}

void BattleSceneBehaviour::CelebrateBossWin() {
  BGM::Instance()->Stop();
  ResourcesLoader::RentSound(PreLoadAssets::Sound_LevelWin_Boss);
  const LevelPtr next = Levels().GetNextLevel(true, CurPVEData->Sid);  // This also makes the boss's award due.
  // Decided when the silence ends, because the level may have changed by then. Going from map A to
  // B, the next chapter's music starts while A still stands; if B is already up, m_LastScene
  // equals its scene and CurPVEData is the new level, so the result is B's music again.
  const auto resumeMusic = [this, next] {
    const bool leavesMap = next && ChapterOf(*next).Scene != m_LastScene;
    BGM::Instance()->ChangeBGM(ChapterOf(leavesMap ? *next : *CurPVEData).BGM);
  };
  TimeEventManager::DelayAction(kVictorySilence, {this, resumeMusic});
}

void BattleSceneBehaviour::ClearBattleScene() {
  m_DelayCreateBoss.clear();
  BattleOver = true;  // First, so that the deaths pay nothing.
  // Goes by index and reads the size afresh each round, because a death may change the list; units
  // added on the way are reached too.
  for (std::size_t i = 0; i < Attackers.size(); ++i) {
    if (FightBehaviour* attacker = Attackers[i]) attacker->SelfDie();
  }
  // Runs over a copy, since ending a hero's death may change Defenders. A hero without life has
  // its death finished now, without waiting for the animation.
  for (const Handle<FightBehaviour>& defender : std::vector(Defenders)) {
    IHero* hero = defender.As<IHero>();
    if (hero && defender->Fightable->LifePercent() <= 0) hero->OnDieAnimationPlayEnd();
  }
  // Runs what the deaths have queued before the pool is emptied, instead of leaving it to the next
  // step.
  ReplayAction();
  ResourcesLoader::ClearPool();
}

void BattleSceneBehaviour::ClearAmmoAndPlayerBuff() {
  PlayerBaseBehaviour->ClearBattleBuffs();
  Messenger::Broadcast(EGameEvent::E_ClearBattleScene);
  ReplayAction();
}

float BattleSceneBehaviour::GetCurrentPveProgress() const {
  if (!CurPVEData || CurPVEData->TotalMonsterCount == 0) return 0;
  // The cast keeps the fraction: 10 of 40 monsters give 0.25 where whole numbers would give 0. The
  // check above also rules out a division by zero.
  return static_cast<float>(CurPVEData->CurrentTotalCount) / CurPVEData->TotalMonsterCount;
}

}  // namespace game
