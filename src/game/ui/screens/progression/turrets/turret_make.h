/// Puts a new copy of a side turret on one position of the base: for a price, or free in exchange for what stands
/// there.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

struct UITurretMakeShowParameter : UIBaseShowParameter {
  UITurretMakeShowParameter(bool isSwitch, int index) : IsSwitch(isSwitch), Index(index) {}

  bool IsSwitch;
  int Index;  ///< The position on the base.
};

class TurretMakeItem : public ViewBind::Context {
 public:
  /// A copy at the make level: the table's own row may be standing on the base.
  std::shared_ptr<JsonClass::Turret> Turret;
  Property<std::string> IconProperty;
  Property<std::string> TurretTypeIconProperty;
  Property<std::string> LevelProperty;
  Property<std::string> StarLevelProperty;
  Property<std::string> StarLevelProgressProperty;
  Property<float> StarLevelProgressValueProperty;
  Property<bool> SelectedProperty;
  Property<bool> UnlockedProperty;

  static void Describe(Type<TurretMakeItem>& type);
  void Refresh(const JsonClass::Turret* turret, int level);
};

class TurretMakeControl;

class TurretMakeView : public ViewOf<TurretMakeView, TurretMakeControl> {};

class TurretMakeControl : public ControlOf<TurretMakeView> {
 public:
  Collection<TurretMakeItem> TurretMakeList;
  Property<std::string> DamageProperty;
  Property<std::string> ContinuousDamageProperty;
  Property<std::string> SpeedProperty;
  Property<std::string> DistanceProperty;
  Property<std::string> InstructionProperty;
  Property<std::string> CostProperty;
  Property<bool> UnlockedProperty;
  Property<bool> CanSwitchProperty;
  Property<bool> CanInstallProperty;

  explicit TurretMakeControl(TurretMakeView* view);
  static void Describe(Type<TurretMakeControl>& type);

  /// Without an argument record the turrets can only be looked at.
  void Show(ShowParameter parameter) override;
  void OnClickInstall();
  void OnClickSwitch();
  void OnClickClose();

 private:
  void Refresh();
  void OnSelectionChange();
  void RefreshSelectedItemInfo(const TurretMakeItem& item);
  void RefreshCoin();
  bool Install();

  std::shared_ptr<UITurretMakeShowParameter> m_Parameter;
  int m_Level = 0;
  std::shared_ptr<JsonClass::Turret> m_Turret;
  std::shared_ptr<TurretMakeItem> m_LastSelectedItem;
};

}  // namespace game
