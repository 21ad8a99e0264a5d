/// The pop-up that celebrates a star-up.
#pragma once

#include "game/config/records_fwd.h"
#include "game/core/zv_int.h"
#include "game/ui/framework/screen.h"

namespace game {

// Declares the star-up pop-up and the record that opens it. The record pairs the upgraded object
// with the fight power and star level it had before, since the object itself no longer holds them.
// The control turns that pair into bound properties, where a plain name is the old value and its
// "Next" twin the new one.
struct UITurretStarUpShowParameter : UIBaseShowParameter {
  UITurretStarUpShowParameter(std::shared_ptr<JsonClass::JsonBase> newData, ZVInt oldFightPower, int oldStarLevel)
      : NewData(std::move(newData)), OldFightPower(oldFightPower), OldStarLevel(oldStarLevel) {}

  // Must be a turret, skill or hero for a page to be filled.
  std::shared_ptr<JsonClass::JsonBase> NewData;
  // Read for skills and heroes; the turret page shows no gain.
  ZVInt OldFightPower;
  // Read for turrets and heroes; a skill shows no old figures.
  int OldStarLevel;
};

class TurretStarUpControl;

class TurretStarUpView : public ViewOf<TurretStarUpView, TurretStarUpControl> {};

class TurretStarUpControl : public ControlOf<TurretStarUpView> {
 public:
  // Numbered from 1, so Skill is 2 and Hero is 3. TypeProperty carries these numbers, so
  // reordering changes what is bound.
  enum class PageType { Turret = 1, Skill, Hero };

  // A page leaves the values that it does not show as they were.
  Property<int> TypeProperty;
  Property<std::string> NameProperty;
  Property<std::string> IconProperty;
  Property<int> StarLevelProperty;
  Property<std::string> StarLevelProgressProperty;
  Property<float> StarLevelProgressValueProperty;
  Property<std::string> FeatureProperty;
  Property<std::string> FightPowerAddProperty;

  // Before and after.
  Property<std::string> DamageProperty;
  Property<std::string> NextDamageProperty;
  Property<std::string> ContinuousDamageProperty;
  Property<std::string> NextContinuousDamageProperty;
  Property<std::string> SpeedProperty;
  Property<std::string> NextSpeedProperty;
  Property<std::string> HealthProperty;
  Property<std::string> NextHealthProperty;

  Property<bool> IsNewProperty;
  Property<std::string> HeroSkillIconProperty;
  Property<std::string> HeroSkillNameProperty;
  Property<std::string> HeroBgSpriteProperty;
  Property<std::string> SkillTypeColorProperty;
  Property<std::string> SkillQualityIconProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<TurretStarUpControl>& type);

  void Show(ShowParameter parameter) override;
  void Hide() override;
  void OnClickClose();

 private:
  void RefreshTurret(const JsonClass::Turret& turret, int oldStarLevel);
  void RefreshSkill(const std::shared_ptr<JsonClass::Skill>& skill);
  /// Also puts the hero's new star into its halo, which the star-up itself leaves undone.
  void RefreshHero(JsonClass::Hero& hero, int oldStarLevel);
  void RefreshHeroStar(const JsonClass::Star& star);
  void ShowPage(PageType page, const std::string& icon, const std::string& nameKey);
  void ShowProgress(const JsonClass::Star& star);
  // The plus sign is fixed text, so the gain is expected not to be negative.
  void ShowPowerGain(ZVInt gain) { FightPowerAddProperty = "+" + ToolKit::ConvertToK(gain); }
};

}  // namespace game
