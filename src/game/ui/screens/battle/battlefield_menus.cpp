/// The battle screen's entries to other screens: their locks, their badges, and what an unlocked function sets going.
#include "engine/ui/layout/layout.h"
#include "game/app/game_component.h"
#include "game/app/gm/zv_gm_tools.h"
#include "game/app/gm/zv_gm_tools_screen.h"
#include "game/app/online/login_manager.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/mission_manager.h"
#include "game/player/services/paradrop_singleton.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/view_manager.h"
#include "game/ui/screens/battle/battlefield.h"
#include "game/ui/screens/battle/rewards/change.h"
#include "game/ui/screens/home/championship.h"
#include "game/ui/screens/home/event/new_year_activity.h"
#include "game/ui/screens/home/event/pre_new_year_activity.h"
#include "game/ui/screens/home/game_setting.h"
#include "game/ui/screens/home/mail.h"
#include "game/ui/screens/home/tasks/function_preview.h"
#include "game/ui/screens/home/tasks/main_task.h"
#include "game/ui/screens/home/tasks/mission.h"
#include "game/ui/screens/home/tasks/sign_in.h"
#include "game/ui/screens/progression/handbook/handbook.h"
#include "game/ui/screens/progression/world_map.h"

namespace game {
namespace {

bool IsUnlocked(FunctionEnum function) { return GuideBehaviour::CheckFunctionUnlocked(function); }

// White when unlocked, grey when locked. RefreshUnlock dereferences the parsed result unchecked,
// so both texts must remain valid hex colours.
std::string TintOf(FunctionEnum function) { return IsUnlocked(function) ? "#FFFFFF" : "#A1A1A1"; }

void TellWhenItUnlocks(FunctionEnum function) {
  UIManager::Instance()->PopWarningView(GuideBehaviour::GetFunctionUnlockedText(function));
}

/// False, after a toast, while the function is locked.
bool PassGate(FunctionEnum function) {
  // The toast and the result ask the same question, so a caller needs only an if around the call
  // and shows no message of its own.
  if (!IsUnlocked(function)) TellWhenItUnlocks(function);
  return IsUnlocked(function);
}

}  // namespace

void BattlefieldControl::ToMainTask() {
  if (PassGate(FunctionEnum::MainTask)) UIManager::Instance()->Enter<MainTaskControl>();
}

void BattlefieldControl::ToMission() {
  if (PassGate(FunctionEnum::Mission)) UIManager::Instance()->Enter<MissionControl>();
}

void BattlefieldControl::ToSignIn() {
  // Sign-in has a lock of its own, cleared in UnlockFunction, and does not go through PassGate.
  // The lock counts only while function locks are enabled in the settings.
  if (Setting::Instance()->FunctionLockEnabled && UIManager::Instance()->SigninLock) {
    return TellWhenItUnlocks(FunctionEnum::SignEdit);
  }
  UIManager::Instance()->Enter<SignInControl>();
}

void BattlefieldControl::ToNewYear() {
  // Goes by the flag from the last RefreshActivity and does not look at the clock again, so the
  // screen opened agrees with the icon on display.
  if (ActivityStartProperty) {
    UIManager::Instance()->Enter<NewYearActivityControl>();
  } else {
    UIManager::Instance()->Enter<PreNewYearActivityControl>();
  }
}

void BattlefieldControl::ToMail() { UIManager::Instance()->Enter<MailControl>(); }

void BattlefieldControl::ToChange() { UIManager::Instance()->Enter<ChangeControl>(); }

void BattlefieldControl::ToHandBook() { UIManager::Instance()->Enter<HandbookControl>(); }

void BattlefieldControl::ToFunctionPreview() { UIManager::Instance()->Enter<FunctionPreviewControl>(); }

void BattlefieldControl::ToChampionShip() { UIManager::Instance()->Enter<ChampionshipControl>(); }

void BattlefieldControl::ToSetting() { UIManager::Instance()->Enter<GameSettingControl>(); }

void BattlefieldControl::ToWorldMap() {
  // While the tools are active they take the place of the world map behind the same button.
  if (ZVGMTools::Instance()->IsActive) {
    UIManager::Instance()->Enter<ZVGMToolsControl>();
  } else {
    UIManager::Instance()->Enter<WorldMapControl>();
  }
}

void BattlefieldControl::ToRealNameVerified() { GameComponent::Instance()->ToRealNameVerified(); }

void BattlefieldControl::ToMore() {
  const LoginManager& login = *GeneralManager::GetManager<LoginManager>();
  UnlockMailProperty = IsUnlocked(FunctionEnum::Mail);
  // GiftUse hides this entry even when the function is unlocked.
  UnlockChangeProperty = !login.GiftUse && IsUnlocked(FunctionEnum::Change);
  // Depends on the login settings alone; no function lock is asked.
  UnlockRealNameProperty = login.IDCertifyUse;
  // Sent last, so that a listener that opens the menu finds the three flags above already up to
  // date.
  Messenger::Broadcast(EGameEvent::E_OpenMoreWonder, true);
}

void BattlefieldControl::ToMoreWonderful() {
  if (IsOppoProperty) ToolKit::CallAndroidMethod("toMoreWonderful");
}

void BattlefieldControl::OnClickParadropIcon() { ParadropSingleton::Instance()->OnClick(); }

void BattlefieldControl::ChangeFoldingBar() {
  // Folding is open to everyone, unfolding needs the main task unlocked. IsFold does not change
  // here but in the view's FoldingBarChanged, so a second call before that plays the same tween
  // again.
  if (!IsFold) {
    m_View->FoldingBarFoldTween->Play(true);
  } else if (PassGate(FunctionEnum::MainTask)) {
    // Refreshed ahead of the tween so the bar opens with the current task on it.
    RefreshMainTask();
    m_View->FoldingBarUnFoldTween->Play(true);
  }
}

void BattlefieldControl::UnlockFunction(FunctionEnum function) {
  switch (function) {
    case FunctionEnum::AdAuto:
      m_View->PlayUnlockAutoAtkEffect();
      // Unlocking also turns on all three automatic settings, so the player does not have to look
      // for them.
      Setting::Instance()->AutoTurretAttack = true;
      Setting::Instance()->AutoSkillRelease = true;
      Setting::Instance()->AutoBoxOpen = true;
      UnlockAtkProperty = true;
      break;
    case FunctionEnum::SignEdit:
      ViewManager::Instance()->ReleasePop();
      UIManager::Instance()->Enter<SignInControl>();
      // Until this is cleared, ToSignIn answers with the toast when function locks are enabled. It
      // comes before the refresh and the save, so both run with the lock already open.
      UIManager::Instance()->SigninLock = false;
      RefreshUnlock();
      Player::Instance()->SavePlayerData(false);
      break;
    case FunctionEnum::TalentEdit:
      UIManager::Instance()->TalentLock = false;
      Player::Instance()->SavePlayerData(false);
      break;
    case FunctionEnum::Paradrop:
      ParadropSingleton::Instance()->StartCreate();
      ParadropSingleton::Instance()->CanDrop = true;
      Player::Instance()->SavePlayerData(false);
      break;
    case FunctionEnum::Mission:
      RefreshUnlock();
      MissionManager::Instance()->InitAll();
      break;
    case FunctionEnum::MainTask:
      RefreshUnlock();
      // This is a toggle and counts on the bar being folded, which RefreshUnlock sees to while the
      // main task is locked. With an open bar it would fold it instead.
      ChangeFoldingBar();
      MissionManager::Instance()->InitAll();
      break;
    case FunctionEnum::Champion:
      RefreshUnlock();
      break;
    // Functions not listed have nothing to start on this screen.
    default:
      break;
  }
}

void BattlefieldControl::RefreshUnlock() {
  // Dereferenced unchecked because TintOf can return only its two fixed colours, both of which
  // parse.
  SignColorProperty = *Color::FromHex(TintOf(FunctionEnum::SignEdit));
  // While missions are locked, the red point is left as it was.
  if (IsUnlocked(FunctionEnum::Mission)) RefreshMissionRedPoint();
  MissionColorProperty = TintOf(FunctionEnum::Mission);

  if (!IsUnlocked(FunctionEnum::MainTask)) {
    // Called only with an open bar, so ChangeFoldingBar takes its folding branch. The other branch
    // calls RefreshMainTask, which comes back here, so dropping the IsFold check would risk the
    // two calling each other.
    if (!IsFold) ChangeFoldingBar();
  } else if (MissionManager::Instance()->IsAllMainTaskFinish()) {
    m_View->FoldingBar->SetActive(false);
  }

  ChampionShipUnLockProperty = IsUnlocked(FunctionEnum::Champion);
  // Everything below concerns the championship alone; a refresh for another function belongs above
  // this return.
  if (!ChampionShipUnLockProperty) return;
  // Runs after the unlock property has changed, so the layout takes in whatever a binding to it
  // shows or hides.
  Layout::RebuildNow(m_View->IconGroup);
  RefreshChampionCount();
}

void BattlefieldControl::RefreshMissionRedPoint() {
  HasMissionProperty = MissionManager::Instance()->CheckFinishMission();
  RefreshMoreRedPoint();
}

void BattlefieldControl::RefreshMailRedPoint(RedPointTypeEnum type, int count) {
  // Mail marks also serve as an occasion to bring the event's state up to date.
  RefreshActivity();
  if (type == RedPointTypeEnum::Count) MailsCountProperty = count;
  // Count turns the mark on, None turns it off, and any other type keeps the present value: such a
  // mark leaves true as true and false as false.
  const bool isUnread = type == RedPointTypeEnum::Count || (type != RedPointTypeEnum::None && HasMailProperty);
  // A mark that arrives while mail is locked is stored as false and not remembered, so after
  // unlocking it takes another Count mark to show it.
  HasMailProperty = isUnread && IsUnlocked(FunctionEnum::Mail);
  RefreshMoreRedPoint();
}

void BattlefieldControl::RefreshChampionCount() {
  const auto player = ServerExchangeManager::Instance()->LocalPlayer;
  // Only a player who is taking part gets a countdown. Without a local player, or in any other
  // state, the fixed text is shown.
  if (player && player->PlayerState == ChampPlayerState::PartIn) {
    m_View->StartChampionCount();
  } else {
    RankRemainTimesProperty = Localization::Get("Tip_NotEnter");
  }
}

void BattlefieldControl::RefreshRealNameValidInfo() {
  m_View->RealNameValidObj->SetActive(!Player::Instance()->IsRealNameValid);
}

void BattlefieldControl::ShowParaIcon(bool show) {
  // Without a drop object the call does nothing at all, even when asked to hide the icon.
  if (!ParadropSingleton::Instance()->HaveDropObj()) return;
  HasParaProperty = show;
  m_View->ParaShowPlayTween->Play(true);
}

}  // namespace game
