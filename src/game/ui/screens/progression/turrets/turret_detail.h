/// One turret's figures and star features, and what the main turret's detail shares with it.
#pragma once

#include "game/core/zv_int.h"
#include "game/ui/screens/progression/turrets/turret_feature_item.h"

namespace game {

class UIPlayTween;

struct UITurretDetailShowParameter : UIBaseShowParameter {
  explicit UITurretDetailShowParameter(std::shared_ptr<JsonClass::Turret> turret) : Turret(std::move(turret)) {}

  std::shared_ptr<JsonClass::Turret> Turret;
};

/// The part of a detail's view that swaps its contents: out with one tween group, then in with another.
class SwitchingView {
 public:
  Handle<UIPlayTween> SwitchTween;
  int DisappearGroup = 0;
  float DisappearTime = 0;  ///< Seconds of real time.
  int AppearGroup = 0;

  void Play();

 protected:
  template <class View>
  static void DescribeSwitching(Type<View>& type) {
    type.Field("SwitchTween", &SwitchingView::SwitchTween);
    type.Field("DisappearGroup", &SwitchingView::DisappearGroup);
    type.Field("DisappearTime", &SwitchingView::DisappearTime);
    type.Field("AppearGroup", &SwitchingView::AppearGroup);
    type.Method("Play", &SwitchingView::Play);
  }
};

/// What both details show: the turret's type, its way to the next tenth level, and its stars.
class TurretSheet {
 public:
  Property<std::string> TurretTypeIconProperty;
  Property<std::string> TurretTypeProperty;
  Property<std::string> LevelProgressProperty;
  Property<float> LevelProgressValueProperty;
  Property<std::string> LevelTipProperty;
  Collection<TurretFeatureItem> TurretFeatureList;

 protected:
  template <class Model>
  static void DescribeSheet(Type<Model>& type) {
    type.Field("TurretTypeIconProperty", &TurretSheet::TurretTypeIconProperty);
    type.Field("TurretTypeProperty", &TurretSheet::TurretTypeProperty);
    type.Field("LevelProgressProperty", &TurretSheet::LevelProgressProperty);
    type.Field("LevelProgressValueProperty", &TurretSheet::LevelProgressValueProperty);
    type.Field("LevelTipProperty", &TurretSheet::LevelTipProperty);
    type.Field("TurretFeatureList", &TurretSheet::TurretFeatureList);
  }

  void RefreshTypeAndLevel(const JsonClass::Turret& turret);
  /// Once the turret has stars enough, the list ends `starsAhead` beyond its own.
  void RefreshFeatureList(const JsonClass::Turret& turret, int starsAhead);
};

class TurretDetailControl;

class TurretDetailView : public ViewOf<TurretDetailView, TurretDetailControl>, public SwitchingView {
 public:
  static void Describe(Type<TurretDetailView>& type);
};

class TurretDetailControl : public ControlOf<TurretDetailView>, public TurretSheet {
 public:
  Property<bool> UnlockedProperty;
  Property<std::string> NameProperty;
  Property<std::string> IconProperty;
  Property<std::string> LevelProperty;
  Property<std::string> InstructionProperty;
  Property<std::string> DamageProperty;
  Property<std::string> DamageAddProperty;
  Property<std::string> SpeedProperty;
  Property<std::string> DistanceProperty;
  Property<std::string> UpgradeCostProperty;
  Property<std::string> NextFeatureProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<TurretDetailControl>& type);

  void Show(ShowParameter parameter) override;
  void OnClickAttribute();
  void OnClickClose();

 private:
  void Refresh(const JsonClass::Turret& turret);

  std::shared_ptr<UITurretDetailShowParameter> m_Parameter;
  std::shared_ptr<JsonClass::Turret> m_Turret;
};

/// The player's coins over a price, the coins in red when they fall short.
std::string CoinsAgainstPrice(ZVInt price);
/// Whether the turret's present star is unlocked; false when it has none.
bool HasUnlockedStar(const JsonClass::Turret& turret);

}  // namespace game
