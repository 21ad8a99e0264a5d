/*
 * Holds the battle paused behind the defeat pop-up, counts down and then closes it, unless a
 * button closes it sooner. Show fills the bindable properties and starts the view's routine, which
 * shares CloseTime with the control and calls OnClickClose at the end. The other buttons also go
 * through OnClickClose, and then lead on to another screen if the function behind it is unlocked.
 */
#include "game/ui/screens/battle/defeat.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/player/player_buff.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/battle/rewards/advertising.h"
#include "game/ui/screens/home/main_screen.h"
#include "game/ui/screens/progression/turrets/turret_edit.h"

namespace game {
namespace {

const Registered<DefeatView, DefeatControl> kTypes;

}  // namespace

// The text is refreshed before the count drops, so the player reads 10 first and 1 last, each for
// a second. The loop leaves CloseTime at 0, a value the text does not show.
Routine DefeatView::CloseCountDown() {
  DefeatControl& control = *ViewModel();
  while (control.CloseTime > 0) {
    control.RefreshCountDown();
    --control.CloseTime;
    co_await Seconds(1);
  }
  // Going back closes whichever screen is current, so one that opened over this one goes first.
  while (UIManager::Instance()->CurrentUIControl != Control) co_await NextFrame();
  control.OnClickClose();
}

void DefeatControl::Describe(Type<DefeatControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("CloseAfterProperty", &DefeatControl::CloseAfterProperty);
  type.Field("TurretEditUnlockedProperty", &DefeatControl::TurretEditUnlockedProperty);
  type.Field("SkillEditUnlockedProperty", &DefeatControl::SkillEditUnlockedProperty);
  type.Field("TalentUnlockedProperty", &DefeatControl::TalentUnlockedProperty);
  type.Field("BuffUnlockedProperty", &DefeatControl::BuffUnlockedProperty);
  type.Field("BuffWorkingProperty", &DefeatControl::BuffWorkingProperty);
  type.Field("BuffUnlockedAndNotWorkingProperty", &DefeatControl::BuffUnlockedAndNotWorkingProperty);
  type.Method("OnClickClose", &DefeatControl::OnClickClose);
  type.Method("OnClickAttack", &DefeatControl::OnClickAttack);
  type.Method("OnClickTurret", &DefeatControl::OnClickTurret);
  type.Method("OnClickSkill", &DefeatControl::OnClickSkill);
  type.Method("OnClickTech", &DefeatControl::OnClickTech);
}

void DefeatControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(std::move(parameter));
  // An earlier count-down leaves this below its starting value, so it is set again before Refresh
  // formats it and the routine reads it.
  CloseTime = kSecondsShown;
  Refresh();
  BattleSceneBehaviour::SetPauseBattle(true);
  m_View->StartCloseCountDown();
  // This check reads a property that Refresh sets, so it has to come after that call.
  if (CheckDoubleAttackIsInactive()) Messenger::Broadcast(EGameEvent::E_DefeatNoDoubleAtk);
  if (CheckCoinIsEnoughToUpgradeTurret()) Messenger::Broadcast(EGameEvent::E_DefeatCanUpTurret);
}

void DefeatControl::Hide() {
  UIBaseControl::Hide();
  BattleSceneBehaviour::SetPauseBattle(false);
}

void DefeatControl::Refresh() {
  TurretEditUnlockedProperty = GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::TurretEdit);
  SkillEditUnlockedProperty = GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::SkillEdit);
  TalentUnlockedProperty = GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::TalentEdit);
  BuffUnlockedProperty = GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::AdAtk);
  const auto boost = Player::Instance()->PlayerBuffDic.ValueOr(AdvertisingType::AddAtkBuff);
  // A boost that is absent and one whose time has run out both count as not working.
  BuffWorkingProperty = boost && boost->RemainTime > 0;
  BuffUnlockedAndNotWorkingProperty = BuffUnlockedProperty && !BuffWorkingProperty;
  RefreshCountDown();
}

void DefeatControl::RefreshCountDown() { CloseAfterProperty = Localization::Format("Tip_CloseAfter", CloseTime); }

// Asks the main screen's turret tab. A missing screen or tab gives a null pointer, which
// dynamic_cast passes on as null, so the one test at the end covers every case and the answer is
// then false.
bool DefeatControl::CheckCoinIsEnoughToUpgradeTurret() {
  const auto mainScreen = UIManager::Instance()->GetUIControl<MainScreenControl>();
  const auto tab = mainScreen ? mainScreen->GetSubView(BottomButtonType::TurretEdit) : nullptr;
  const auto* turrets = dynamic_cast<const TurretEditView*>(tab.Get());
  return turrets && turrets->ViewModel()->CoinIsEnoughToOperate();
}

void DefeatControl::OnClickClose() {
  UIManager::Instance()->Back();
  Messenger::Broadcast(EGameEvent::E_EnterLevel, false);
}

void DefeatControl::OnClickAttack() {
  // Closing comes first because Back acts on the current screen; once the advert screen had been
  // entered, Back would close that one instead.
  OnClickClose();
  if (!GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::AdAtk)) return;
  UIManager::Instance()->Enter<AdvertisingControl>(
      std::make_shared<UIAdvertisingShowParameter>(AdvertisingType::AddAtkBuff));
}

// The pop-up closes even when the gate is locked; only the move to the tab is left out. The skill
// and talent buttons share one tab and differ only in their gate.
void DefeatControl::LeaveFor(BottomButtonType tab, FunctionEnum gate) {
  OnClickClose();
  if (GuideBehaviour::CheckFunctionUnlocked(gate)) Messenger::Broadcast(EGameEvent::E_EnterView, tab);
}

}  // namespace game
