/// The player's skills, and the chips that unlock and raise skills and heroes.
#include <algorithm>

#include "game/app/analytics/events.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/records.h"
#include "game/core/brevik_debug.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/saturate.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/mission_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/battle/rewards/award_list_item.h"
#include "game/ui/screens/progression/turrets/turret_star_up.h"

namespace game {
namespace {

using JsonClass::Chip;
using JsonClass::Skill;
using SkillPtr = Player::SkillPtr;

// Answers the first match, slot by slot. Within a slot the lower qualities come first once
// RefreshSkillIsLockDic has sorted the list. Null when nothing passes the test.
template <class Test>
SkillPtr FindSkill(const Player& player, Test test) {
  for (const auto& [slot, skills] : player.AllSkillDic) {
    for (const SkillPtr& skill : skills) {
      if (test(*skill)) return skill;
    }
  }
  return nullptr;
}

/// Where the player holds the record of that skill's kind; null when it does not.
SkillPtr* PlaceOf(Player& player, const Skill& skill) {
  auto* skills = player.AllSkillDic.Find(skill.SkillSubType());
  if (!skills) return nullptr;
  const auto held = std::ranges::find(*skills, skill.Kind, &Skill::Kind);
  // The pointer leads into the slot's own list, so it must not be kept across anything that adds
  // to that list or sorts it.
  return held == skills->end() ? nullptr : &*held;
}

// Null for a chip type that has no map, which the callers check.
Player::ChipMap* ChipMapOf(Player& player, const Chip& chip) {
  switch (chip.ChipType()) {
    case ChipType::Turret:
      return &player.TurretChipDic;
    case ChipType::Skill:
      return &player.SkillChipDic;
    case ChipType::Hero:
      return &player.HeroChipDic;
  }
  return nullptr;
}

/// Levels past the table all cost what its last row does. Free ones would never end, so they are not sold.
SkillPtr BuyGeneratedLevels(const SkillPtr& skill, Chip& chip) {
  // With 25 chips and a price of 10, two levels are bought and 5 chips are left.
  const int levels = skill->NeedChip > 0 ? chip.PlayerOwnCount / skill->NeedChip : 0;
  if (levels <= 0) return skill;
  chip.PlayerOwnCount -= levels * skill->NeedChip;
  // The levels go on a clone, so the record passed in keeps its old level; UpgradeSkill compares
  // the two and reports both.
  const SkillPtr raised = skill->Clone();
  raised->SetMaxLevel(SaturatedSum(skill->Level, levels));
  return raised;
}

/// Spends the chips on as many levels as they cover, and answers the level reached.
SkillPtr BuyLevels(SkillPtr skill, Chip& chip) {
  while (const SkillPtr next = skill->NextSkill()) {
    // A NextSid of 0 marks the last row of the table. NextSkill can still give a level beyond it,
    // but from here on the price is constant, so one division replaces the loop.
    if (skill->NextSid == 0) return BuyGeneratedLevels(skill, chip);
    // With 30 chips and prices of 10, 15 and 20, the loop pays 10 and 15 and stops with 5 chips
    // left.
    if (chip.PlayerOwnCount < next->NeedChip) break;
    chip.PlayerOwnCount -= next->NeedChip;
    skill = next;
  }
  return skill;
}

}  // namespace

// Gives the player one record of each kind, taken from the rows of the given level. The main
// turret's slot and those before it are left out. When the scene asks for it, skills are also
// unlocked and equipped from its two Sid lists.
void Player::InitSkillList(int level) {
  const auto& battle = *BattleSceneBehaviour::Instance();
  const std::vector<int> unlocked = ToolKit::SplitStringToIntArray(battle.PlayerUnlockSkills);
  const std::vector<int> equipped = ToolKit::SplitStringToIntArray(battle.PlayerEquipedSkills);
  for (const SkillPtr& row : SampleFactory::SkillSampleFactory) {
    if (row->Level != level || row->SkillSubType() <= SkillSubType::MainTurret) continue;
    // The game-master tools call this a second time, and a kind must not be held twice.
    if (!PlaceOf(*this, *row)) AllSkillDic.GetOrAdd(row->SkillSubType()).push_back(row);
    // The held record is passed, not the row, as the two may differ on a second call.
    if (battle.InitSkill) CheckUnLockAndEquip(*PlaceOf(*this, *row), unlocked, equipped);
  }
  RefreshSkillIsLockDic();
}

// An equipped Sid counts only when it is also in the unlocked list.
void Player::CheckUnLockAndEquip(const SkillPtr& skill, const std::vector<int>& unlockedSkillSids,
                                 const std::vector<int>& equipedSkillSids) {
  if (std::ranges::count(unlockedSkillSids, skill->Sid) == 0) return;
  skill->IsLocked = false;
  if (std::ranges::count(equipedSkillSids, skill->Sid) > 0) ChangeSkill(skill);
}

// The key is what the chip is for, not the chip's own Sid; ChipAdd and UpgradeSkill look chips up
// that way.
void Player::InitChipDic() {
  for (const auto& chip : SampleFactory::ChipSampleFactory) {
    ChipMap* chips = ChipMapOf(*this, *chip);
    if (chips && !chips->TryAdd(chip->TargetType, chip)) {
      Log::Error("Chip {0} repeats the target {1}", chip->Sid, chip->TargetType);
    }
  }
}

// CurSkillDic holds one skill for each slot, and IsEquiped has to agree with it, so both change
// here. Equipping the skill that is already there only clears its new mark.
void Player::ChangeSkill(SkillPtr skill) {
  skill->IsNew = false;
  const SkillPtr previous = CurSkillDic.ValueOr(skill->SkillSubType());
  if (previous == skill) return;
  skill->IsEquiped = true;
  if (previous) previous->IsEquiped = false;
  CurSkillDic.Set(skill->SkillSubType(), skill);
  Messenger::Broadcast(EGameEvent::E_PlayerSkillChange, previous, skill);
}

void Player::RefreshSkillIsLockDic() {
  for (auto& [slot, skills] : AllSkillDic) {
    std::ranges::stable_sort(skills, {}, &Skill::Quality);
    // A slot counts as locked while every skill in it is locked.
    SkillIsLockDic.Set(slot, std::ranges::all_of(skills, &Skill::IsLocked));
  }
}

// The first broadcast goes out while no skill is marked as equipped. The marks are then put back
// from CurSkillDic, so an old record that was replaced there does not keep its mark.
void Player::RefreshSkillList(SkillPtr skill) {
  for (const auto& [slot, skills] : AllSkillDic) {
    for (const SkillPtr& held : skills) held->IsEquiped = false;
  }
  Messenger::Broadcast(EGameEvent::E_RefreshSkillInfo, skill);
  for (const auto& [slot, equipped] : CurSkillDic) equipped->IsEquiped = true;
  Messenger::Broadcast(EGameEvent::E_PlayerSkillRefresh);
}

bool Player::CheckHaveNewSkill() const {
  return FindSkill(*this, [](const Skill& skill) { return !skill.IsLocked && skill.IsNew; }) != nullptr;
}

SkillPtr Player::GetSkillByKind(int kind) const {
  return FindSkill(*this, [kind](const Skill& skill) { return skill.Kind == kind; });
}

std::vector<SkillPtr> Player::GetSkillsByQuality(int quality) const {
  std::vector<SkillPtr> found;
  for (const auto& [slot, skills] : AllSkillDic) {
    for (const SkillPtr& skill : skills) {
      if (skill->Quality == quality) found.push_back(skill);
    }
  }
  return found;
}

SkillPtr Player::FindSkillCanStarUp() const {
  return FindSkill(
      *this, [](const Skill& skill) { return !skill.IsLocked && skill.UpgradeProgressValue() >= 1 && !skill.IsMax(); });
}

// Looks for a new skill whose slot is already filled; FindSkillCanEquip looks for slots that are
// still empty.
SkillPtr Player::FindSkillCanChange() const {
  return FindSkill(*this, [this](const Skill& skill) {
    return !skill.IsLocked && skill.IsNew && CurSkillDic.Contains(skill.SkillSubType());
  });
}

SkillPtr Player::FindSkillCanEquip() const {
  return FindSkill(
      *this, [this](const Skill& skill) { return !skill.IsLocked && !CurSkillDic.Contains(skill.SkillSubType()); });
}

// The chips are added to the record in the player's map, which need not be the object passed in. A
// hero chip also unlocks its hero, but only when the amount is positive.
void Player::ChipAdd(Chip& chip, int addValue, AwardListItem* award) {
  const ChipMap* chips = ChipMapOf(*this, chip);
  const auto owned = chips ? chips->ValueOr(chip.TargetType) : nullptr;
  if (!owned) return;
  AddTo(owned->PlayerOwnCount, addValue);
  if (chip.ChipType() == ChipType::Skill) {
    SkillUpgrade(*owned, addValue, award);
  } else if (chip.ChipType() == ChipType::Hero && addValue > 0) {
    GeneralManager::GetManager<HeroManager>()->Unlock(chip.TargetType);
    Messenger::Broadcast(EGameEvent::E_HeroCanBattle);
  }
}

// Despite the name, no level is bought here: the chips can only unlock the skill. Levels are
// bought by UpgradeSkill.
void Player::SkillUpgrade(Chip& chip, int addValue, AwardListItem* award) {
  const SkillPtr skill = GetSkillByKind(chip.TargetType);
  if (!skill) return BrevikDebug::Log("技能升星没有找到对应的玩家技能:" + ToText(chip.TargetType));
  RecordEvent(
      PropsGetEvent(PropsType::SkillChip, chip.Sid, chip.Name, PropsGetMethod::PVE, addValue, ToText(skill->Quality)));
  UnLockSkill(skill, chip, award);
}

void Player::UnLockSkill(SkillPtr skill, Chip& chip, AwardListItem* /*award*/) {
  // With 12 chips and a price of 10, the skill is unlocked and 2 chips stay. A skill that is
  // already unlocked leaves the chips untouched for its levels.
  if (!skill->IsLocked || chip.PlayerOwnCount < skill->NeedChip) return;
  chip.PlayerOwnCount -= skill->NeedChip;
  skill->IsLocked = false;
  BattleSceneBehaviour::Instance()->AwardUnlockQueue.push_back(skill);
  RefreshSkillIsLockDic();
  RecordEvent(PropsGetEvent(PropsType::Skill, skill->Sid, Localization::Get(skill->Name), PropsGetMethod::ChipUnlock, 1,
                            ToText(skill->Quality)));
}

bool Player::UpgradeSkill(SkillPtr skill) {
  const auto chip = SkillChipDic.ValueOr(skill->Kind);
  return chip && UpgradeSkill(std::move(skill), *chip);
}

// Buys as many levels as the chips cover and puts the raised record where the old one was. False
// when the kind is not held or no level could be paid for.
bool Player::UpgradeSkill(SkillPtr skill, Chip& chip, AwardListItem* award) {
  SkillPtr* place = PlaceOf(*this, *skill);
  if (!place) return false;
  skill->IsNew = false;
  // Read before anything is bought, as the star-up screen is given the old value beside the raised
  // skill.
  const ZVInt oldFightPower = skill->GetFightPower();
  const SkillPtr raised = BuyLevels(skill, chip);
  // BuyLevels answers the very same pointer when it bought nothing, so comparing pointers is
  // enough.
  if (raised == skill) return false;

  raised->IsNew = false;
  raised->IsLocked = false;
  // The old record gives up its place in AllSkillDic first. If it was equipped, ChangeSkill also
  // replaces it in CurSkillDic, which would otherwise keep the old level in use.
  if (std::exchange(*place, raised)->IsEquiped) ChangeSkill(raised);
  if (award) {
    award->TargetData = raised;
    award->TargetLevel = raised->Level;
    award->IsUpgraded = true;
  }
  UIManager::Instance()->Enter<TurretStarUpControl>(
      std::make_shared<UITurretStarUpShowParameter>(raised, oldFightPower, 0));
  MissionManager::Report(MissionTargetType::SkillUpgrade, 1);
  MissionManager::Report(MissionTargetType::SkillReachLevel, raised->Kind, raised->Level);
  const std::string quality = ToText(raised->Quality);
  RecordEvent(PropsLevelUpEvent(PropsType::Skill, raised->Sid, Localization::Get(raised->Name), skill->Level,
                                raised->Level, quality, quality));
  RefreshSkillList(raised);
  return true;
}

}  // namespace game
