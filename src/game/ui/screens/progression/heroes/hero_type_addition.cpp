/*
 * Shows the star bonuses that the turret halos report for one type of hero. The type arrives in
 * the show parameter; Show stores it and has Refresh write one percentage for each of three turret
 * halos, read from TurretManager. GetTurretAdditionTipList goes through those halos and the main
 * one star by star, and relies on the stored parameter, so it gives an empty list until Show has
 * received one.
 */
#include "game/ui/screens/progression/heroes/hero_type_addition.h"

#include "game/config/records.h"
#include "game/player/services/turret_manager.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

using enum HaloTypeEnum;

const Registered<HeroTypeAdditionItem, HeroTypeAdditionView, HeroTypeAdditionControl> kTypes;

// Null when the manager holds no halo of this type, so callers check before using it.
std::shared_ptr<Halo> HaloOf(HaloTypeEnum type) {
  return GeneralManager::GetManager<TurretManager>()->HaloDic.ValueOr(type);
}

}  // namespace

// Only armor and aircraft choose a halo here; other types keep the member's default. The parameter
// type is written game::HeroType because the member HeroType hides the enum's name inside this
// struct.
UIHeroTypeAdditionShowParameter::UIHeroTypeAdditionShowParameter(game::HeroType heroType) : HeroType(heroType) {
  if (heroType == game::HeroType::Armor) HaloType = HeroArmor;
  if (heroType == game::HeroType::Aircraft) HaloType = HeroAircraft;
}

HeroTypeAdditionItem::HeroTypeAdditionItem(const TipItem& item)
    : ContentProperty(item.Tip), IsUnLockProperty(item.IsUnlock), StarLevelProperty(ToText(item.StarLevel)) {}

void HeroTypeAdditionItem::Describe(Type<HeroTypeAdditionItem>& type) {
  type.Field("ContentProperty", &HeroTypeAdditionItem::ContentProperty);
  type.Field("IsUnLockProperty", &HeroTypeAdditionItem::IsUnLockProperty);
  type.Field("StarLevelProperty", &HeroTypeAdditionItem::StarLevelProperty);
}

void HeroTypeAdditionControl::Describe(Type<HeroTypeAdditionControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("AdditionList", &HeroTypeAdditionControl::AdditionList);
  type.Field("GunValueProperty", &HeroTypeAdditionControl::GunValueProperty);
  type.Field("LaserValueProperty", &HeroTypeAdditionControl::LaserValueProperty);
  type.Field("MissileValueProperty", &HeroTypeAdditionControl::MissileValueProperty);
  type.Field("InstructionProperty", &HeroTypeAdditionControl::InstructionProperty);
  type.Field("ShowTipProperty", &HeroTypeAdditionControl::ShowTipProperty);
  type.Method("OnClickClose", &HeroTypeAdditionControl::OnClickClose);
}

void HeroTypeAdditionControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  m_Parameter = ParameterAs<UIHeroTypeAdditionShowParameter>(parameter);
  // Without a parameter the three figures keep their values, and the tip list comes out empty.
  if (m_Parameter) Refresh(*m_Parameter);
}

void HeroTypeAdditionControl::Refresh(const UIHeroTypeAdditionShowParameter& parameter) {
  GunValueProperty = GetAddStringByHaloType(TurretBullet, parameter.HeroType);
  LaserValueProperty = GetAddStringByHaloType(TurretLaser, parameter.HeroType);
  MissileValueProperty = GetAddStringByHaloType(TurretMissile, parameter.HeroType);
}

std::string HeroTypeAdditionControl::GetAddStringByHaloType(HaloTypeEnum haloType, HeroType heroType) {
  const std::shared_ptr<Halo> halo = HaloOf(haloType);
  // The bonus is a fraction, so 0.15 becomes 15 before the percent sign is added. A missing halo
  // counts as zero, and zero or a negative value is written as 0%.
  const ZVInt percent = halo ? halo->GetHaloStarAddByHeroType(heroType) * 100 : ZVInt::Zero;
  return percent > ZVInt::Zero ? Format("{0}%", ToolKit::ConvertToK(percent)) : "0%";
}

std::vector<TipItem> HeroTypeAdditionControl::GetTurretAdditionTipList() const {
  std::vector<TipItem> tips;
  if (!m_Parameter) return tips;
  // The main turret's halo contributes tips here, although Refresh shows no figure for it.
  for (const HaloTypeEnum type : {TurretBullet, TurretLaser, TurretMissile, TurretMain}) {
    const std::shared_ptr<Halo> halo = HaloOf(type);
    if (!halo) continue;
    for (const auto& [owner, star] : halo->HeroStarDic) {
      const auto hero = star->Hero();
      // A halo can hold stars of several hero types, so each is filtered by its own hero. Stars
      // whose hero cannot be found are skipped.
      if (!hero || hero->HeroType() != m_Parameter->HeroType) continue;
      // Locked stars are listed too, with their state passed along, so bonuses not yet earned can
      // be told apart from active ones.
      tips.push_back({star->GetShowTip(), star->StarLevel, star->IsUnlocked()});
    }
  }
  return tips;
}

void HeroTypeAdditionControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game
