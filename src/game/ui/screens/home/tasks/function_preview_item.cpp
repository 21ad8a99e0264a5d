/// One tile of the preview, and whether its thing is available yet.
#include <algorithm>

#include "game/config/records.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/player/services/hero_manager.h"
#include "game/player/services/turret_manager.h"
#include "game/ui/screens/home/tasks/function_preview.h"

namespace game {
namespace {

const Registered<FunctionPreviewItem> kTypes;

// Heroes are grouped by type, so this searches every group for an entry with this sid that is also
// unlocked. The nested any_of calls stop at the first match, and an empty dictionary gives false.
bool IsHeroUnlocked(int sid) {
  const auto isOwned = [=](const auto& hero) { return hero->Sid == sid && hero->IsUnlocked(); };
  return std::ranges::any_of(GeneralManager::GetManager<HeroManager>()->HeroDic, [&](const auto& heroesOfType) {
    return std::ranges::any_of(heroesOfType.second, isOwned);
  });
}

bool IsTurretAvailable(int sid, int mainTurretLevel) {
  const auto turrets = GeneralManager::GetManager<TurretManager>();
  // This is a reference, so the running maximum is written back to ViewManager and carries over to
  // later calls. With a stored level of 4 and turrets of level 2 and 6, it stays 4 at the first
  // and becomes 6 at the second.
  int& highestLevel = ViewManager::Instance()->MainTurretLevel;
  for (const auto& turret : turrets->AllMainTurretList) {
    highestLevel = std::max(highestLevel, turret->Level);
    // The level is raised before this test, so a matching turret's own level counts towards
    // mainTurretLevel.
    if (turret->Sid == sid && (turret->IsUnlocked() || highestLevel >= mainTurretLevel)) return true;
  }
  const auto side = std::ranges::find(turrets->AllTurretList, sid, &JsonClass::Turret::Sid);
  // The end check must come first, because the double dereference goes through the iterator and
  // then the pointer it holds.
  return side != turrets->AllTurretList.end() && turrets->CheckTurretCanUnlock(**side);
}

}  // namespace

// Both bounds are inclusive. The first unlocked match in dictionary order is returned, which need
// not be the one with the highest sid, and null means there is none.
std::shared_ptr<JsonClass::Skill> FindOwnedSkill(int firstSid, int lastSid) {
  for (const auto& [subType, skills] : Player::Instance()->AllSkillDic) {
    for (const auto& skill : skills) {
      if (!skill->IsLocked && skill->Sid >= firstSid && skill->Sid <= lastSid) return skill;
    }
  }
  return nullptr;
}

void FunctionPreviewItem::Describe(engine::Type<FunctionPreviewItem>& type) {
  type.Field("LevelProperty", &FunctionPreviewItem::LevelProperty);
  type.Field("NameProperty", &FunctionPreviewItem::NameProperty);
  type.Field("IconProperty", &FunctionPreviewItem::IconProperty);
  type.Field("DetailInfoProperty", &FunctionPreviewItem::DetailInfoProperty);
  type.Field("SpecialInfoProperty", &FunctionPreviewItem::SpecialInfoProperty);
  type.Field("GongNengisVisibleProperty", &FunctionPreviewItem::GongNengisVisibleProperty);
  type.Field("IsVisPreviewItemProperty", &FunctionPreviewItem::IsVisPreviewItemProperty);
  type.Field("IsVisbleHeroProperty", &FunctionPreviewItem::IsVisbleHeroProperty);
  type.Field("IsVisbleTurretProperty", &FunctionPreviewItem::IsVisbleTurretProperty);
  type.Field("IsSkillBGProperty", &FunctionPreviewItem::IsSkillBGProperty);
  type.Field("SkillBGColorProperty", &FunctionPreviewItem::SkillBGColorProperty);
  type.Field("IsLockBGProperty", &FunctionPreviewItem::IsLockBGProperty);
  type.Field("LevelBgColorProperty", &FunctionPreviewItem::LevelBgColorProperty);
  type.Field("NameColorProperty", &FunctionPreviewItem::NameColorProperty);
  type.Field("BeSelectedProperty", &FunctionPreviewItem::BeSelectedProperty);
  type.Field("IconColorProperty", &FunctionPreviewItem::IconColorProperty);
  type.Field("PositionProperty", &FunctionPreviewItem::PositionProperty);
}

void FunctionPreviewItem::Show(Vector3 position) {
  // The tile starts out locked, and ShowItem lifts the lock only if the thing is available.
  // Refresh has to run in between, because it loads the Type, Sid and Condition that RefreshItem
  // tests and sets the locked colours that ShowItem may replace.
  IsLockBGProperty = true;
  Refresh(*SampleFactory::FuncionPreviewFactory[ItemIndex]);
  BeSelectedProperty = ItemIndex == ViewManager::Instance()->BeSelectedIndex;
  ShowItem();
  PositionProperty = position;
}

void FunctionPreviewItem::Refresh(const JsonClass::FunctionPreview& function) {
  Sid = function.TargetSid;
  Condition = function.Judge;
  IColor = function.IconColor;
  Type = static_cast<PreviewType>(function.Type);
  Name_Item = function.Name;
  LevelProperty = Localization::Get(function.Level);
  NameProperty = Localization::Get(function.Name);
  DetailInfoProperty = Localization::Get(function.InfoKey);
  IconProperty = function.Icon;
  NameColorProperty = Colors[kPlain];
  LevelBgColorProperty = Colors[kLockedLevel];
  SetVisible(Type);
}

void FunctionPreviewItem::SetVisible(PreviewType type) {
  ShowKind(*this, type);
  // When the flag is off, the icon keeps its earlier colour unless ShowItem later finds the tile
  // available.
  if (GongNengisVisibleProperty) IconColorProperty = Colors[kPlain];
}

void FunctionPreviewItem::ShowItem() {
  // A locked tile leaves here with the colours Refresh gave it.
  if (!RefreshItem()) return;
  IsLockBGProperty = false;
  NameColorProperty = Colors[kUnlockedName];
  LevelBgColorProperty = Colors[kUnlockedLevel];
  IconColorProperty = Colors[IColor ? kPlain : kGoldIcon];
}

bool FunctionPreviewItem::RefreshItem() {
  switch (Type) {
    case PreviewType::Hero:
      return IsHeroUnlocked(Sid);
    case PreviewType::Skill: {
      // The range starts at the record's sid and includes its far end: sid 100 with SkilMaxLevel 5
      // accepts 100 to 105.
      const auto skill = FindOwnedSkill(Sid, Sid + ViewManager::Instance()->SkilMaxLevel);
      // The background colour comes from the owned skill, so this query also changes the tile.
      // Without such a skill the earlier colour stays.
      if (skill) SkillBGColorProperty = skill->GetTypeBGColor();
      return skill != nullptr;
    }
    case PreviewType::Turret:
      // Condition is a main turret level here, but a value for LevelCurrent in the default case.
      // Heroes and skills ignore it.
      return IsTurretAvailable(Sid, Condition);
    default:
      return ViewManager::Instance()->LevelCurrent >= Condition;
  }
}

}  // namespace game
