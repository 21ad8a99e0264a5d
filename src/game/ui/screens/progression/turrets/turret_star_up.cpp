/*
 * Fills a pop-up comparing a turret, skill or hero before and after it gained a star or level.
 * Show picks the page by the runtime type of the record it is given, which already holds the new
 * state, so old figures are worked out from the earlier star level or fight power passed along
 * with it. The page methods share ShowPage for the heading, while turret and hero also share
 * ShowProgress. Hide tells listeners that the pop-up is gone and has the displayed fight power
 * refreshed.
 */
#include "game/ui/screens/progression/turrets/turret_star_up.h"

#include "game/config/combat/hero.h"
#include "game/config/combat/skill.h"
#include "game/config/combat/star.h"
#include "game/config/combat/turret.h"
#include "game/core/messenger.h"
#include "game/core/resource_define.h"
#include "game/core/text/localization.h"
#include "game/player/services/turret_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/view_manager.h"

namespace game {
namespace {

// Nothing reads this constant; it is there for what its construction does with the two types.
const Registered<TurretStarUpView, TurretStarUpControl> kTypes;

using ToolKit::ConvertToK;

}  // namespace

// The strings are separate from the C++ identifiers, so renaming a member does not change the name
// it is exposed under.
void TurretStarUpControl::Describe(Type<TurretStarUpControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("TypeProperty", &TurretStarUpControl::TypeProperty);
  type.Field("NameProperty", &TurretStarUpControl::NameProperty);
  type.Field("IconProperty", &TurretStarUpControl::IconProperty);
  type.Field("StarLevelProperty", &TurretStarUpControl::StarLevelProperty);
  type.Field("StarLevelProgressProperty", &TurretStarUpControl::StarLevelProgressProperty);
  type.Field("StarLevelProgressValueProperty", &TurretStarUpControl::StarLevelProgressValueProperty);
  type.Field("FeatureProperty", &TurretStarUpControl::FeatureProperty);
  type.Field("FightPowerAddProperty", &TurretStarUpControl::FightPowerAddProperty);
  type.Field("DamageProperty", &TurretStarUpControl::DamageProperty);
  type.Field("NextDamageProperty", &TurretStarUpControl::NextDamageProperty);
  type.Field("ContinuousDamageProperty", &TurretStarUpControl::ContinuousDamageProperty);
  type.Field("NextContinuousDamageProperty", &TurretStarUpControl::NextContinuousDamageProperty);
  type.Field("SpeedProperty", &TurretStarUpControl::SpeedProperty);
  type.Field("NextSpeedProperty", &TurretStarUpControl::NextSpeedProperty);
  type.Field("HealthProperty", &TurretStarUpControl::HealthProperty);
  type.Field("NextHealthProperty", &TurretStarUpControl::NextHealthProperty);
  type.Field("IsNewProperty", &TurretStarUpControl::IsNewProperty);
  type.Field("HeroSkillIconProperty", &TurretStarUpControl::HeroSkillIconProperty);
  type.Field("HeroSkillNameProperty", &TurretStarUpControl::HeroSkillNameProperty);
  type.Field("HeroBgSpriteProperty", &TurretStarUpControl::HeroBgSpriteProperty);
  type.Field("SkillTypeColorProperty", &TurretStarUpControl::SkillTypeColorProperty);
  type.Field("SkillQualityIconProperty", &TurretStarUpControl::SkillQualityIconProperty);
  type.Method("OnClickClose", &TurretStarUpControl::OnClickClose);
}

void TurretStarUpControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  const auto starUp = ParameterAs<UITurretStarUpShowParameter>(parameter);
  // Without a star-up record the page keeps whatever it showed before.
  if (!starUp) return;

  // The casts are tried in turn and the first that fits decides the page. A null NewData fails all
  // three and fills nothing. Turrets show no power gain.
  if (const auto turret = std::dynamic_pointer_cast<JsonClass::Turret>(starUp->NewData)) {
    RefreshTurret(*turret, starUp->OldStarLevel);
  } else if (const auto skill = std::dynamic_pointer_cast<JsonClass::Skill>(starUp->NewData)) {
    RefreshSkill(skill);
    ShowPowerGain(skill->GetFightPower() - starUp->OldFightPower);
  } else if (const auto hero = std::dynamic_pointer_cast<JsonClass::Hero>(starUp->NewData)) {
    RefreshHero(*hero, starUp->OldStarLevel);
    // Measured after RefreshHero, which has by then updated the halo and run LevelChange. A hero
    // that went from 1000 to 1200 shows a gain of 200.
    ShowPowerGain(hero->GetFightPower() - starUp->OldFightPower);
  }
}

void TurretStarUpControl::Hide() {
  UIBaseControl::Hide();
  Messenger::Broadcast(EGameEvent::E_CloseStarUpOrUnlockView);
  ViewManager::Instance()->RefreshFightPower();
}

void TurretStarUpControl::OnClickClose() { UIManager::Instance()->Back(); }

// The record already carries its new star, so the "Next" values are its current ones and the old
// values are computed for oldStarLevel.
void TurretStarUpControl::RefreshTurret(const JsonClass::Turret& turret, int oldStarLevel) {
  ShowPage(PageType::Turret, turret.Icon, turret.Name);
  DamageProperty = ConvertToK(turret.GetAtkByStarLevel(oldStarLevel));
  NextDamageProperty = ConvertToK(turret.AtkWithLevel);
  const bool isContinuous = turret.ContinuousDamageWithLevel > ZVInt::Zero;
  // Whether the old figure appears is decided by the current continuous damage; at zero it is
  // blank.
  ContinuousDamageProperty = isContinuous ? ConvertToK(turret.GetContinuousDamageByStarLevel(oldStarLevel)) : "";
  NextContinuousDamageProperty = ConvertToK(turret.ContinuousDamageWithLevel);
  SpeedProperty = ConvertToK(turret.GetAttackCDByStarLevel(oldStarLevel));
  NextSpeedProperty = ConvertToK(turret.AttackSpeedWithLevel);
  StarLevelProperty = turret.StarLevel;
  if (const auto star = turret.TurretStar()) {
    FeatureProperty = star->GetShowTip();
    ShowProgress(*star);
  }
  // Properties outlive a page, so an icon left by an earlier hero page has to be cleared here.
  HeroSkillIconProperty = "";
}

// Takes the shared pointer rather than a reference because the same record is sent on with the
// broadcast. A skill has its own level and progress, so ShowProgress, which needs a star, is not
// used.
void TurretStarUpControl::RefreshSkill(const std::shared_ptr<JsonClass::Skill>& skill) {
  ShowPage(PageType::Skill, skill->Icon, skill->Name);
  StarLevelProperty = skill->Level;
  StarLevelProgressProperty = skill->UpgradeProgressText();
  StarLevelProgressValueProperty = skill->UpgradeProgressValue();
  FeatureProperty = skill->GetInstruction();
  SkillTypeColorProperty = skill->GetTypeBGColor();
  SkillQualityIconProperty = skill->GetQualityIcon();
  HeroSkillIconProperty = "";
  Messenger::Broadcast(EGameEvent::E_RefreshSkillInfo, skill);
}

void TurretStarUpControl::RefreshHero(JsonClass::Hero& hero, int oldStarLevel) {
  ShowPage(PageType::Hero, hero.Image, hero.Name);
  IsNewProperty = hero.IsNew;
  // Read before the halo refresh and LevelChange below, so that the old figure is taken from the
  // hero as it was handed in.
  DamageProperty = ConvertToK(hero.GetAtkByStarLevel(oldStarLevel));

  const auto star = hero.Star();
  if (star) GeneralManager::GetManager<TurretManager>()->RefreshHalo(star);
  // Has to stand between the halo refresh and the reading of AtkWithLevel and
  // AttackSpeedWithLevel, so that those show the hero after both steps.
  hero.LevelChange(false);

  NextDamageProperty = ConvertToK(hero.AtkWithLevel);
  SpeedProperty = ConvertToK(hero.GetAttackCDByStarLevel(oldStarLevel));
  NextSpeedProperty = ConvertToK(hero.AttackSpeedWithLevel);
  HealthProperty = ConvertToK(hero.GetLifeByStarLevel(hero.StarLevel - 1));
  NextHealthProperty = ConvertToK(hero.GetLifeByStarLevel(hero.StarLevel));
  // The star may be null, in which case its level, progress and skill are not written.
  if (star) RefreshHeroStar(*star);
  HeroBgSpriteProperty = ResourceDefine::GetHeroBgSpriteOnStarUp(hero.Quality);
}

void TurretStarUpControl::RefreshHeroStar(const JsonClass::Star& star) {
  StarLevelProperty = star.StarLevel;
  ShowProgress(star);
  // Guards the front() below, which is undefined on an empty list. Level and progress are already
  // written by then.
  if (star.SkillList().empty()) return;
  // Only the first skill of the star is presented, however many it lists.
  const JsonClass::Skill& skill = *star.SkillList().front();
  FeatureProperty = skill.GetInstruction();
  HeroSkillIconProperty = skill.Icon;
  HeroSkillNameProperty = Localization::Get(skill.Name);
}

// The icon is used as given, while the name is a localization key and is translated here. The page
// goes out as its number: 1 for a turret, 2 for a skill, 3 for a hero.
void TurretStarUpControl::ShowPage(PageType page, const std::string& icon, const std::string& nameKey) {
  TypeProperty = static_cast<int>(page);
  IconProperty = icon;
  NameProperty = Localization::Get(nameKey);
}

void TurretStarUpControl::ShowProgress(const JsonClass::Star& star) {
  StarLevelProgressProperty = star.UpgradeProgressText();
  StarLevelProgressValueProperty = star.UpgradeProgressValue();
}

}  // namespace game
