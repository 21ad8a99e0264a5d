/// The screen flow beyond the navigator's own: the pop-up queue, the fight-power toast, and ways to the main tabs.
#pragma once

#include <deque>

#include "game/config/records_fwd.h"
#include "game/core/mono_singleton.h"
#include "game/core/zv_int.h"
#include "game/ui/framework/screen.h"

namespace game {

/// The main screen's tabs, from left to right. Talents share the skill tab.
enum class BottomButtonType { None = -1, HeroDevelopment, SkillEdit, Battlefield, TurretEdit, Shop, Talent };

/// What a function preview entry announces; `GongNeng` is a function of the game.
enum class PreviewType { GongNeng = 1, Turret, Skill, Hero, Box };

class ViewManager : public MonoSingleton<ViewManager> {
 public:
  struct WaitingView {
    const TypeInfo* Type;
    ShowParameter Parameter;
  };

  /// The pop-up slot is free.
  bool CanPop = true;
  bool ScoreCanPop = true;
  std::deque<WaitingView> Views;
  /// What the power-up toast measures a rise from.
  ZVInt CurFightPower;

  // Shared by the battle screen and the function preview.
  int SkilMaxLevel = 90;  ///< How many Sids after its first belong to a skill.
  bool RefereshNextUnLock = false;
  bool m_InitBeSelected = true;
  int LevelCurrent = 0;
  int MainTurretLevel = 0;
  int BeSelectedIndex = -1;
  bool IsBoxLocked = false;

  /// Frees the slot and announces it, so that the next waiting pop-up opens.
  void ReleasePop();
  /// Shows the power-up toast if the fight power has risen.
  void FightPowerChange();
  /// Takes the present fight power as the baseline, without a toast.
  void RefreshFightPower();
  /// A tab's type switches to that tab; any other is opened.
  void GoToView(const TypeInfo* type, ShowParameter parameter = nullptr);
  bool CheckCanUpTalent() const;
  /// Whether the entry is still to come.
  bool CanPreviewNextUnLocked(const JsonClass::FunctionPreview& function);

 private:
  void Init() override;
  void Show();
  bool IsTurretToCome(const JsonClass::FunctionPreview& function);
};

}  // namespace game
