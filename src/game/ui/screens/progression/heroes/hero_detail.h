/// One hero's figures, skill and stars, with the commands to send it into battle and to star it up.
#pragma once

#include "game/ui/screens/progression/turrets/turret_feature_item.h"

namespace game {

struct UIHeroDetailShowParameter : UIBaseShowParameter {
  explicit UIHeroDetailShowParameter(std::shared_ptr<JsonClass::Hero> hero) : Hero(std::move(hero)) {}

  // Shared with whoever opened the page, so changes made here, such as a star-up or the cleared
  // new mark, are seen through the opener's pointer too.
  std::shared_ptr<JsonClass::Hero> Hero;
};

class HeroDetailControl;

class HeroDetailView : public ViewOf<HeroDetailView, HeroDetailControl> {};

class HeroDetailControl : public ControlOf<HeroDetailView> {
 public:
  Property<std::string> FillColorProperty;
  // Derived from StarUpInteractableProperty at each star refresh, so set that one first.
  Property<int> RedPointTypeProperty;
  Property<bool> IsUsedProperty;
  Property<bool> IsMaxProperty;
  // True only when the first extra material is covered and the star progress has reached 1.
  Property<bool> StarUpInteractableProperty;
  // Follows the extra material only, not the star progress.
  Property<std::string> CostColorProperty;
  Property<bool> UnlockedProperty;
  Property<std::string> FightPowerProperty;
  Property<std::string> NameProperty;
  Property<std::string> IconProperty;
  Property<std::string> HeroTypeIconProperty;
  Property<std::string> LevelProperty;
  Property<std::string> StarLevelProperty;
  // The progress as a share, where 1 is enough for a star-up. It also decides FillColorProperty.
  Property<float> StarLevelProgressValueProperty;
  Property<std::string> StarLevelProgressProperty;
  Property<std::string> InstructionProperty;
  Property<std::string> LifeProperty;
  Property<std::string> DamageProperty;
  Property<std::string> DamageAddProperty;
  Property<std::string> SpeedProperty;
  Property<std::string> DistanceProperty;
  /// The owned and the needed count of the next star's first extra material.
  Property<std::string> UpgradeCostProperty;
  Property<std::string> SkillIconProperty;
  Property<std::string> SkillNameProperty;
  Property<std::string> SkillTipProperty;
  Collection<TurretFeatureItem> TurretFeatureList;

  using ControlOf::ControlOf;
  static void Describe(Type<HeroDetailControl>& type);

  void Show(ShowParameter parameter) override;
  void Hide() override;
  void AddListener() override;
  void RemoveListener() override;

  void OnClickUse();
  void OnClickStarUp();
  void OnClickClose();

 private:
  /// Null without an argument record.
  std::shared_ptr<JsonClass::Hero> ShownHero() const { return m_Parameter ? m_Parameter->Hero : nullptr; }
  // Redraws after the star-up or unlock screen has closed, since the star-up itself does not
  // refresh this page.
  void OnClosePopView() { Refresh(ShownHero()); }
  // Does nothing for null. Otherwise it also clears the hero's IsNew flag, so it is not a pure
  // redraw.
  void Refresh(const std::shared_ptr<JsonClass::Hero>& hero);
  void RefreshFigures(const JsonClass::Hero& hero);
  void RefreshStar(const JsonClass::Star& star);
  void RefreshFeatureList(const JsonClass::Hero& hero);
  void SetButtonColor(bool meet);

  // Kept after Show because clicks and message handlers arrive without a parameter and still need
  // to know the hero.
  std::shared_ptr<UIHeroDetailShowParameter> m_Parameter;
};

}  // namespace game
