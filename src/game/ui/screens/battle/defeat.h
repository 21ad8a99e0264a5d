/// The pop-up after a day's first defeat: ways to grow stronger, and a count-down to the next try.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"
#include "game/ui/framework/view_manager.h"

namespace game {

class DefeatControl;

class DefeatView : public ViewOf<DefeatView, DefeatControl> {
 public:
  /// Hiding the screen ends it.
  void StartCloseCountDown() { Start(CloseCountDown()); }

 private:
  Routine CloseCountDown();
};

class DefeatControl : public ControlOf<DefeatView> {
 public:
  static constexpr int kSecondsShown = 10;

  int CloseTime = kSecondsShown;
  Property<std::string> CloseAfterProperty;
  Property<bool> TurretEditUnlockedProperty;
  Property<bool> SkillEditUnlockedProperty;
  Property<bool> TalentUnlockedProperty;
  Property<bool> BuffUnlockedProperty;
  Property<bool> BuffWorkingProperty;
  Property<bool> BuffUnlockedAndNotWorkingProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<DefeatControl>& type);

  void Show(ShowParameter parameter) override;
  void Hide() override;
  void RefreshCountDown();

  // Each of these closes the screen and begins the lost level again.
  void OnClickClose();
  void OnClickAttack();
  void OnClickTurret() { LeaveFor(BottomButtonType::TurretEdit, FunctionEnum::TurretEdit); }
  void OnClickSkill() { LeaveFor(BottomButtonType::SkillEdit, FunctionEnum::SkillEdit); }
  void OnClickTech() { LeaveFor(BottomButtonType::SkillEdit, FunctionEnum::TalentEdit); }

 private:
  void Refresh();
  void LeaveFor(BottomButtonType tab, FunctionEnum gate);
  bool CheckDoubleAttackIsInactive() const { return BuffUnlockedAndNotWorkingProperty; }
  static bool CheckCoinIsEnoughToUpgradeTurret();
};

}  // namespace game
