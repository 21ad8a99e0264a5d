/*
 * Brings the real battle scene up in stages and then bends it to a test's needs. Loading feeds
 * preparation, and preparation feeds the start of a level; each stage runs frames until a flag of
 * the game reports that it is done. The stages and the helpers share one scene through
 * `BattleSceneBehaviour::Instance()`, so spawning monsters or removing turrets needs a scene that
 * already exists.
 */
#include "support/battle.h"

#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/scene/loop.h"
#include "game/battle/scene/born_group.h"
#include "game/battle/scene/map/battle_scene_manager.h"
#include "game/battle/units/turret_behaviour.h"
#include "game/config/records.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "game/player/services/pve_manager.h"
#include "game/player/services/turret_manager.h"

namespace support {

using namespace game;

BattleSceneBehaviour& LoadBattleScene() {
  for (const char* part : {"Setting", "UIManager", "PreLoadAssets", "BattleStage"}) Instantiate(part);
  Setting::Instance()->GuideEnabled = false;
  Scenes::Loaded().Add(BattleSceneManager::Instance(), &BattleSceneManager::OnBattleSceneLoaded);

  StartTask(SampleFactory::InitJson());
  RunUntil([] { return SampleFactory::InitOver; });
  StartTask(ResourcesLoader::ResourcesPreLoad());
  RunUntil([] { return ResourcesLoader::LoadOver; });
  return *BattleSceneBehaviour::Instance();
}

BattleSceneBehaviour& PrepareBattle() {
  // The existing scene is the mark that this has run, so a second call neither loads nor calls
  // `StartGame` again.
  if (BattleSceneBehaviour::Instance()) return *BattleSceneBehaviour::Instance();
  LoadBattleScene().StartGame();
  RunUntil([] { return !BattleSceneBehaviour::IsPlayingOPAnimation; });
  return *BattleSceneBehaviour::Instance();
}

BattleSceneBehaviour& StartBattle(int level) {
  BattleSceneBehaviour& battle = PrepareBattle();
  if (level != battle.CurPVEData->Sid) {
    GeneralManager::GetManager<PVEManager>()->SetCurretPVE(level);
    battle.ChallengePVELevel(SampleFactory::PVESampleFactory.GetInstance(level), false);
  }
  // The level is switched before the base grows, because growth is what leads into the battle.
  battle.PlayerBaseBehaviour->Grow();
  if (!RunUntil([&] { return battle.InBattle; })) throw std::runtime_error("The battle did not start");
  return battle;
}

BattleSceneBehaviour& StartEmptyBattle() {
  // Set before the battle starts. `StartBattle` calls `PrepareBattle` again, which returns the
  // same scene, so the flag stays as set.
  PrepareBattle().InitNPC = false;
  return StartBattle();
}

Handle<AIBehaviour> SpawnMonster(int sid, Vector3 position, BattleCamp camp) {
  // The clone keeps the changes below out of the shared table row.
  const auto record = SampleFactory::MonsterSampleFactory.At(sid).Clone();
  record->BattleInit();
  record->DropHeight = 0;
  return BattleSceneBehaviour::Instance()->CreateMonster(record, position, std::make_shared<BornGroup>(), camp);
}

void FortifyBase(int slots, int turretLevel) {
  PrepareBattle();
  JsonClass::PlayerBase& base = *Player::Instance()->CurretPlayerBase;
  base.UnLockFortCountWithLevel = slots;
  // Position 0 belongs to the main turret. With 4 slots, positions 1, 2 and 3 take entries 0, 1
  // and 2 of the list.
  for (int position = 1; position < slots; ++position) {
    const auto turret = GeneralManager::GetManager<TurretManager>()->AllTurretList.at(position - 1);
    turret->SetLevel(turretLevel, true);
    turret->IsChange = true;
    base.TurretDic.Set(position, turret);
  }
}

void RemoveTurrets() {
  BattleSceneBehaviour& battle = *BattleSceneBehaviour::Instance();
  for (TurretBehaviour* turret : battle.PlayerBaseBehaviour->TurretBehaviours) {
    if (turret) turret->SelfDie();
  }
  battle.ReplayAction();
}

bool RunUntil(const std::function<bool()>& condition, float seconds) {
  const double deadline = Time::RealNow() + seconds;
  while (!condition() && Time::RealNow() < deadline) Loop::RunFrames(1);
  // Asked once more, so a condition met in the last frame counts even past the deadline. One that
  // already holds runs no frames.
  return condition();
}

}  // namespace support
