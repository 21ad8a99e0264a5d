/// The hero tab: a row for each type of hero, with a card for each hero.
#pragma once

#include "game/config/records_fwd.h"
#include "game/core/zv_int.h"
#include "game/ui/framework/screen.h"

namespace engine {
class RectTransform;
}

namespace game {

class UIPlayTween;

class HeroListItem : public ViewBind::Context {
 public:
  std::shared_ptr<JsonClass::Hero> Hero;

  Property<int> RedPointTypeProperty;
  Property<bool> IsUnlockedProperty;
  Property<bool> IsUsedProperty;
  Property<std::string> BgSpriteProperty;
  Property<std::string> HeroIconProperty;
  Property<std::string> StarLevelProperty;
  Property<std::string> NameProperty;
  Property<float> StarLevelProgressValueProperty;
  Property<std::string> StarLevelProgressProperty;
  Property<std::string> TypeIconProperty;
  Property<std::string> FillColorProperty;
  /// The hero is not released yet.
  Property<bool> UnOpenProperty;

  static void Describe(Type<HeroListItem>& type);

  void Refresh(const std::shared_ptr<JsonClass::Hero>& hero);
  void OnClickItem();
};

class HeroTypeListItem : public ViewBind::Context {
 public:
  Property<bool> IsUnlockedProperty;
  Property<bool> IsUsedProperty;
  Property<std::string> TypeIconProperty;
  // These three are of the hero in use.
  Property<std::string> BgColorProperty;
  Property<std::string> HeroImageProperty;
  Property<std::string> StarProgressTextProperty;
  Property<std::string> LockedTextProperty;
  Property<std::string> TypeUnlockSituationProperty;
  Collection<HeroListItem> HeroList;

  static void Describe(Type<HeroTypeListItem>& type);

  void Refresh(HeroType type);
  void OnClickAddition();

 private:
  void ShowHeroInUse(const JsonClass::Hero* hero);

  HeroType m_Type{};
};

class HeroEditControl;

class HeroEditView : public ViewOf<HeroEditView, HeroEditControl> {
 public:
  Handle<UIPlayTween> UIShowPlayTween;
  Handle<RectTransform> Viewport;
  Handle<RectTransform> Content;

  static void Describe(Type<HeroEditView>& type);

  /// From 0 at the top of the list to 1 at its end.
  void ScrollTo(float share);

 private:
  void OnCreated() override;
};

class HeroEditControl : public ControlOf<HeroEditView> {
 public:
  Property<std::string> HeroLevelTipLifeProperty;
  Property<std::string> HeroLevelTipAtkProperty;
  Collection<HeroTypeListItem> HeroTypeList;
  Property<int> LevelProperty;
  Property<std::string> CoinProperty;
  Property<std::string> PartProperty;
  Property<std::string> CostColorProperty;
  Property<std::string> UpgradeCostProperty;
  Property<std::string> CurrentUsedProperty;
  /// Never true: a level-up would cost nothing.
  Property<bool> UpgradeInteractbleProperty;
  Property<bool> IsMaxProperty;
  Property<int> RedPointTypeProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<HeroEditControl>& type);

  void Show(ShowParameter parameter) override;
  void Hide() override;
  void AddListener() override;
  void RemoveListener() override;

  void Refresh();
  void OnClickUpgrade();
  void SetButtonColor(ZVInt /*cost*/) {}

  /// The button of the hero's card, scrolled into view; none when no card shows the hero.
  Handle<SceneObject> FindHeroTrans(const std::shared_ptr<JsonClass::Hero>& hero);
  /// The first card whose hero can star up, if any.
  Handle<SceneObject> FindHeroCanStarUp() const;

 private:
  void RefreshHero();
  void PlayerExpChange();
  std::vector<std::shared_ptr<HeroListItem>> Cards() const;
};

}  // namespace game
