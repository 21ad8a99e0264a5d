/*
 * Changes the player's progress and the running battle through static commands, which can be
 * called directly or by key. OnUpdate looks the keys up in a table and runs at most one command in
 * a frame, once the tools are active and the sample tables are loaded. The commands keep no state
 * of their own: they work on the shared player, battle and sample tables. Several rely on order,
 * such as setting a new level before announcing it, or stopping saves before deleting one.
 */
#include "game/app/gm/zv_gm_tools.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "game/app/online/login_manager.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/born_group.h"
#include "game/battle/scene/weapons/hit_event.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/player/player.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/pve_manager.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<ZVGMTools> kTypes;

constexpr int kChipsOfEachKind = 40;

// Each matching award is granted the full count: three matching awards and a count of 40 give 40
// of each, not 40 shared among them.
void GrantEvery(AwardType type, int count) {
  for (const auto& award : SampleFactory::AwardsSampleFactory) {
    if (award->ResourceType == type) Player::Instance()->AwardAdd(award->Sid, count, DiamondChangeReason::GM);
  }
}

// Takes the rows in table order. A count beyond the table is harmless: 9 with only 5 rows unlocks
// 5. An empty table returns before the base's level is touched. The birth animation is played
// once, after the whole loop.
void UnlockFirstTurrets(std::size_t count) {
  constexpr int kBaseLevel = 274;
  const auto& rows = SampleFactory::TurretUnlockSampleFactory.SampleList;
  if (rows.empty()) return;
  JsonClass::PlayerBase& base = Require(Player::Instance()->CurretPlayerBase, "the base");
  base.SetLevel(kBaseLevel);
  for (const auto& row : rows | std::views::take(count)) {
    base.UnlockTurret(Share(&SampleFactory::TurretSampleFactory.At(row->TurretSid)), true);
  }
  BattleSceneBehaviour::Instance()->PlayeBornAnimation();
}

// SpaceInitSid is read as a hero's or a monster's ID, depending on IsHero. An unknown monster ID
// spawns nothing.
void SpawnTestUnit() {
  BattleSceneBehaviour& battle = *BattleSceneBehaviour::Instance();
  if (battle.IsHero) {
    Messenger::Broadcast(EGameEvent::E_BattleHeroChange, std::shared_ptr<JsonClass::Hero>(),
                         Share(&SampleFactory::HeroSampleFactory.At(battle.SpaceInitSid)));
  } else if (const auto monster = SampleFactory::MonsterSampleFactory.GetInstance(battle.SpaceInitSid)) {
    battle.PreCreateMonster(monster, battle.SpcaceInitPosition, std::make_shared<BornGroup>(), BattleCamp::Attacker);
  }
}

void EndLevel() {
  BattleSceneBehaviour& battle = *BattleSceneBehaviour::Instance();
  // The waiting NPCs and the delayed boss are cleared before the attackers die, so neither source
  // can send in more once the field is empty.
  if (battle.CurPVEData) battle.CurPVEData->NPCArray.clear();
  battle.ClearDelayCreateBoss();
  // Loops over a copy, because a death may change the shared list and so invalidate the iteration.
  // Empty entries are skipped.
  for (FightBehaviour* attacker : std::vector(BattleSceneBehaviour::Attackers)) {
    if (attacker) attacker->SelfDie();
  }
}

// Sends a hit whose attack equals the base's LifeWithLevel through the same entry as ammunition,
// so the base falls by way of its hit handling, not by having its life set.
void DestroyBase() {
  HitEvent hit;
  hit.Atk = Require(Player::Instance()->CurretPlayerBase, "the base").LifeWithLevel;
  BattleSceneBehaviour::Instance()->PlayerBaseBehaviour->OnAmmoHit(hit);
}

struct Shortcut {
  const char* Key;
  void (*Command)();
};

// Order gives priority: if two of these keys go down in the same frame, only the earlier row runs.
// The lambdas capture nothing, which is what lets them convert to plain function pointers.
constexpr Shortcut kShortcuts[] = {
    {"Space", &SpawnTestUnit},
    {"D", [] { BattleSceneBehaviour::Instance()->Award(0, 0, true); }},
    {"Q", &EndLevel},
    {"E", &ZVGMTools::UnLockAllTurret},
    {"T", [] { UnlockFirstTurrets(9); }},
    {"Y", &ZVGMTools::UnLockAllSkills},
    {"U", &ZVGMTools::UnLockAllHeros},
    {"M", &DestroyBase},
    {"P", &ZVGMTools::GetAllSkillClips},
    {"O", &ZVGMTools::GetAllHeroClips},
};

}  // namespace

void ZVGMTools::OnUpdate() {
  // The commands read the sample tables, so keys are ignored until those are ready.
  if (!IsActive || !SampleFactory::InitOver) return;
  for (const auto& [key, command] : kShortcuts) {
    if (Input::KeyWentDown(key)) return command();
  }
}

// Multiplies seconds by the player's income: 60 at a speed of 5 passes 300. The cast to double is
// exact only up to 2^53; larger values are rounded.
void ZVGMTools::AddCoin(std::int64_t value) {
  Player::Instance()->SetCoin(ToZVInt(static_cast<double>(value)) * Player::Instance()->CoinAddSpeed());
}

// Zero is dropped, but a negative value goes through.
void ZVGMTools::AddDiamond(int value) {
  if (value != 0) Player::Instance()->SendDiamondReason(value, DiamondChangeReason::GM);
}

// Measures the diamonds around the award, so 100 before and 150 after pass 50 to AddDiamond. An
// item that brings no diamonds yields 0, which AddDiamond ignores.
void ZVGMTools::AddItem(int sid, int count) {
  Player& player = *Player::Instance();
  const int diamondsBefore = player.Diamond();
  player.AwardAdd(sid, count, DiamondChangeReason::GM);
  AddDiamond(player.Diamond() - diamondsBefore);
}

// Raises the talent by one level per call. The missing talent is ruled out first, since the level
// test reads from it.
void ZVGMTools::UpgradeTalent(int sid) {
  UIManager& screens = *UIManager::Instance();
  const auto talent = SampleFactory::TalentSampleFactory.Get(sid);
  if (!talent) return screens.PopLocalizedWarning(Format("未找到sid为{0}的天赋", sid));
  if (talent->CurrentLevel >= talent->MaxLevel) return screens.PopLocalizedWarning("天赋已达满级");
  talent->LevelUp();
  screens.PopLocalizedWarning("升级成功");
}

void ZVGMTools::SetHeroLevel(int level) { GeneralManager::GetManager<HeroManager>()->Upgrade(level); }

// An unknown level changes nothing. Otherwise the battle and the manager get the new level before
// the end and enter events go out, so listeners to either event find it in place.
void ZVGMTools::SetPVEByLevel(int level) {
  const auto pve = SampleFactory::PVESampleFactory.Get(level);
  if (!pve) return;
  BattleSceneBehaviour::Instance()->SetPVELevel(pve);
  GeneralManager::GetManager<PVEManager>()->SetCurretPVE(pve->Sid);
  Messenger::Broadcast(EGameEvent::E_BattleEnd, false);
  Messenger::Broadcast(EGameEvent::E_EnterLevel, false);
}

void ZVGMTools::UnLockAllTurret() { UnlockFirstTurrets(SampleFactory::TurretUnlockSampleFactory.SampleList.size()); }

void ZVGMTools::UnLockAllSkills() {
  BattleSceneBehaviour::Instance()->InitSkill = true;
  // Empties the lists but keeps their keys in the dictionary. This has to precede InitSkillList,
  // or the lists it fills would be emptied again.
  for (auto& [subType, skills] : Player::Instance()->AllSkillDic) skills.clear();
  Player::Instance()->InitSkillList(1);
}

void ZVGMTools::UnLockAllHeros() {
  for (const auto& hero : SampleFactory::HeroSampleFactory) {
    // The star is fetched before StarLevel is overwritten, so the step to the next one starts from
    // the hero's earlier state. A hero without a star gets only the level.
    const auto star = hero->Star();
    hero->StarLevel = 1;
    if (star) hero->SetStar(star->Next());
  }
}

void ZVGMTools::UnLockAllHandbook() {
  for (const auto& monster : SampleFactory::MonsterSampleFactory) monster->IsUnlocked = true;
}

void ZVGMTools::GetAllSkillClips() { GrantEvery(AwardType::SkillChip, kChipsOfEachKind); }

void ZVGMTools::GetAllHeroClips() {
  constexpr int kParts = 6000;
  GrantEvery(AwardType::Part, kParts);
  GrantEvery(AwardType::HeroChip, kChipsOfEachKind);
}

void ZVGMTools::DeleteCurretPlayerData() {
  Player& player = *Player::Instance();
  // Saving is switched off first, so a save cannot bring back the data deleted below. It stays off
  // even when there is no user ID and nothing is deleted.
  player.IsNeedSaveData = false;
  if (player.UserID.empty()) return;
  Preferences::Instance().DeleteKey(player.UserID);
  GeneralManager::GetManager<LoginManager>()->DeletPlayerSaveData();
}

}  // namespace game
