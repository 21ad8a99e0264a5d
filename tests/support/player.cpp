/*
 * Builds a player on the game's own tables and services, with only a bare battle driver behind it.
 * Preparation comes first, then starting the player, and only then advancement, which changes the
 * shared `Player` singleton, the managers and the table rows themselves. Those changes stay in the
 * process for whatever runs next.
 */
#include "support/player.h"

#include "engine/assets/template.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/player_buff.h"
#include "game/player/services/base_skin_manager.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/mission_manager.h"
#include "game/player/services/pve_manager.h"
#include "game/player/services/store_manager.h"
#include "game/player/services/turret_manager.h"
#include "game/tutorial/guide_behaviour.h"
#include "support/tables.h"

namespace support {
namespace {

using namespace game;

// Each placed turret is upgraded with the level plus its position, so that the slots differ: at
// level 20, position 0 passes 20 and position 3 passes 23. The star loop leaves alone a turret
// that already has 13.
void AdvanceTurrets(Player& player, int level) {
  constexpr int kStars = 13;
  TurretManager& turrets = *GeneralManager::GetManager<TurretManager>();
  for (const auto& turret : turrets.AllTurretList) {
    if (!turret->IsUnlocked()) player.CurretPlayerBase->UnlockTurret(turret, true);
  }
  for (const auto& [position, turret] : player.CurretPlayerBase->TurretDic) {
    player.UpgradeTurret(*turret, level + position, ZVInt::One);
    while (turret->StarLevel < kStars) turret->StarUp(false);
  }
  player.SetCurretMainTurret(turrets.MainTurretList.at(0));
}

// Star-ups for a hero end at 34 stars or at the first one that is refused, so a refusal cannot
// loop forever. `Use` runs for every row, which makes the last row of the table the last hero
// chosen.
void AdvanceHeroes(Player& player) {
  constexpr int kStars = 34;
  HeroManager& heroes = *GeneralManager::GetManager<HeroManager>();
  player.AwardAdd(30001, 1'000'000);
  for (const auto& hero : SampleFactory::HeroSampleFactory) {
    player.AwardAdd(hero->Sid, 100'000);
    while (hero->StarLevel < kStars && heroes.StarUp(*hero)) continue;
    GeneralManager::GetManager<TurretManager>()->RefreshHalo(hero->Star());
    heroes.Use(hero);
  }
  heroes.Upgrade(7);
}

void AdvanceSkills(Player& player) {
  for (const auto& [kind, chip] : player.SkillChipDic) {
    player.ChipAdd(*chip, 2'000);
    // The skill is looked up again for the upgrade, which therefore goes to whatever the kind
    // holds after the change.
    player.ChangeSkill(player.GetSkillByKind(kind));
    player.UpgradeSkill(player.GetSkillByKind(kind));
  }
}

// The reports need the missions that `InitAll` sets up. The first entry of two lists is then set
// directly, so that missions end up in different states.
void AdvanceMissions(int level) {
  MissionManager& missions = *MissionManager::Instance();
  missions.InitAll();
  MissionManager::Report(MissionTargetType::ReachLevel, level);
  MissionManager::Report(MissionTargetType::SkillRelease, 7);
  missions.SetTrueMissionState(missions.FirstMissions.at(0)->Sid);
  missions.SetTrueMissionState(missions.MainTaskMissions.at(0)->Sid);
}

}  // namespace

void PreparePlayer() {
  // Loaded tables are the mark that this has run. If a battle scene has loaded them already,
  // nothing is spawned here.
  if (SampleFactory::InitOver) return;
  Instantiate("Setting");
  Instantiate("UIManager");
  Spawn("BattleSceneBehaviour: {}");
  // There is no base for a hero to land beside.
  Messenger::RemoveListener(EGameEvent::E_BattleHeroChange, BattleSceneBehaviour::Instance().Get(),
                            &BattleSceneBehaviour::BattleHeroChange);
  LoadTables();
  for (const auto& turret : SampleFactory::TurretSampleFactory) turret->LevelChange(true);
}

Player& StartPlayer(const std::string& userId) {
  PreparePlayer();
  Player& player = *Player::Instance();
  // The id comes before `FirstInit`, since it decides which save the player starts from.
  player.SetUserID(userId, false);
  player.FirstInit();
  return player;
}

void AdvancePlayer(int level) {
  Player& player = *Player::Instance();
  ToolKit::CheckIsOtherDay();
  player.LastLevelTime = 31.7f;
  // Whole-number division: level 23 gives 4 stars, and a level below 5 gives none.
  player.CurretPlayerBase->StarLevel = level / 5;
  player.SetCoin(ZVInt(1.234567890123, level));
  GeneralManager::GetManager<PVEManager>()->SetCurretPVE(level);
  AdvanceMissions(level);
  // Each talent is given its own `Sid` as its level, so the rows differ from one another.
  for (const auto& talent : SampleFactory::TalentSampleFactory) talent->SetCurretLevel(talent->Sid);
  AdvanceTurrets(player, level);
  AdvanceHeroes(player);
  AdvanceSkills(player);
  for (const auto& page : SampleFactory::HandbookSampleFactory) page->ChangeHandbook();
  for (const AdvertisingType boost : {AdvertisingType::AutoAttackBuff, AdvertisingType::AddAtkBuff}) {
    player.GetAdRewardsByAdType(boost);
  }
  BaseSkinManager::Instance()->CurrentSkin();
  BaseSkinManager::Instance()->UnlockSkin(2);
  BaseSkinManager::Instance()->ShowSkin(2);
  GuideBehaviour::Instance()->FinishedGuides = {1001, 10501};

  StoreManager& store = *GeneralManager::GetManager<StoreManager>();
  store.RefreshStore();
  // Replaces the list after the refresh with one positive and one negative entry, the first
  // stamped with the current time.
  store.DiamondRecordList = {{30, 1, level, ToolKit::GetCurretTimeMilliStamp()}, {-5, 6, 0, 1}};
  player.AssignDiamond(925);
}

}  // namespace support
