/*
 * Keeps the side panel's bound properties up to date and opens the secondary screens from it. The
 * view starts the recurring request for promotions when it is created, while the control registers
 * its listeners in its single effective `Show` and leaves the panel closed. From then on an event
 * opens or closes it: opening pauses the battle and refills the rows, closing resumes the battle.
 * The static `IsShow` of the view is shared with the battle, so it has to change before the pause
 * state does.
 */
#include "game/ui/screens/home/more_beautiful.h"

#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/app/game_component.h"
#include "game/app/online/login_manager.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/player/services/mission_manager.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/battle/rewards/change.h"
#include "game/ui/screens/home/game_setting.h"
#include "game/ui/screens/home/mail.h"
#include "game/ui/screens/home/tasks/mission.h"
#include "game/ui/screens/home/tasks/sign_in.h"
#include "game/ui/screens/progression/handbook/handbook.h"
#include "game/ui/screens/view_motions.h"

namespace game {
namespace {

const Registered<MoreBeautifulrView, MoreBeautifulControl> kTypes;

// The lock is tested at the moment of the tap, so it holds even if the bound unlock properties are
// out of date. A locked function opens nothing and shows its unlock text as a warning.
template <class Screen>
void EnterIfUnlocked(FunctionEnum function) {
  if (GuideBehaviour::CheckFunctionUnlocked(function)) return UIManager::Instance()->Enter<Screen>();
  UIManager::Instance()->PopLocalizedWarning(GuideBehaviour::GetFunctionUnlockedText(function));
}

}  // namespace

void MoreBeautifulrView::Describe(Type<MoreBeautifulrView>& type) {
  type.Base<UIBaseView>();
  type.Field("Content", &MoreBeautifulrView::Content);
  type.Field("Change", &MoreBeautifulrView::Change);
  type.Field("RealName", &MoreBeautifulrView::RealName);
}

// The user id is tested only here, so a view created without one never starts the request loop.
// The list and the pictures are static and outlive a view; clearing them makes a new view begin
// with no rows and download its pictures again.
void MoreBeautifulrView::OnCreated() {
  UIBaseView::OnCreated();
  if (!Player::Instance()->UserID.empty()) Start(SendGetMails());
  MoreBeautyItems.clear();
  ImageDic.clear();
}

void MoreBeautifulControl::Describe(Type<MoreBeautifulControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("IsOpenProperty", &MoreBeautifulControl::IsOpenProperty);
  type.Field("SignColorProperty", &MoreBeautifulControl::SignColorProperty);
  type.Field("MissionColorProperty", &MoreBeautifulControl::MissionColorProperty);
  type.Field("HasMailProperty", &MoreBeautifulControl::HasMailProperty);
  type.Field("HasMissionProperty", &MoreBeautifulControl::HasMissionProperty);
  type.Field("RealNamedProperty", &MoreBeautifulControl::RealNamedProperty);
  type.Field("UnlockRealNameProperty", &MoreBeautifulControl::UnlockRealNameProperty);
  type.Field("UnlockChangeProperty", &MoreBeautifulControl::UnlockChangeProperty);
  type.Field("UnlockMailProperty", &MoreBeautifulControl::UnlockMailProperty);
  type.Field("UnlockMissionProperty", &MoreBeautifulControl::UnlockMissionProperty);
  type.Field("UnlockSignProperty", &MoreBeautifulControl::UnlockSignProperty);
  type.Field("MailsCountProperty", &MoreBeautifulControl::MailsCountProperty);
  type.Field("MoreBeautyList", &MoreBeautifulControl::MoreBeautyList);
  type.Method("OnClickClose", &MoreBeautifulControl::OnClickClose);
  type.Method("ToMail", &MoreBeautifulControl::ToMail);
  type.Method("ToMission", &MoreBeautifulControl::ToMission);
  type.Method("ToChange", &MoreBeautifulControl::ToChange);
  type.Method("ToSignIn", &MoreBeautifulControl::ToSignIn);
  type.Method("ToHandBook", &MoreBeautifulControl::ToHandBook);
  type.Method("ToRealNameVerified", &MoreBeautifulControl::ToRealNameVerified);
  type.Method("ToSetting", &MoreBeautifulControl::ToSetting);
}

void MoreBeautifulControl::Show(ShowParameter parameter) {
  // A second call would add every listener again, and through `OnClickClose` it would shut a panel
  // that the player has open.
  if (IsShow()) return;
  UIBaseControl::Show(std::move(parameter));
  // The panel starts out closed, although the screen itself counts as shown from here on.
  OnClickClose();
  Refresh();
  RefreshUnlock();
  Messenger::AddListener(EGameEvent::E_OpenMoreWonder, this, &MoreBeautifulControl::ToMoreWonderful);
  Messenger::AddListener(EGameEvent::E_MissionRedPoint, this, &MoreBeautifulControl::RefreshMissionRedPoint);
  Messenger::AddListener(EGameEvent::E_MailRedPoint, this, &MoreBeautifulControl::RefreshMailRedPoint);
  Messenger::AddListener(EGameEvent::E_FunctionUnlock, this, &MoreBeautifulControl::RefreshUnlock);
  // The view listens to this one itself, because the downloads are routines that it starts.
  Messenger::AddListener(EGameEvent::E_DownLoadImage, m_View.Get(), &MoreBeautifulrView::CheckDownLoadImage);
  Messenger::AddListener(EGameEvent::E_RefreshRealNameValidInfo, this, &MoreBeautifulControl::Refresh);
}

// The property drives the bound panel and the static flag is what the battle looks at, so both
// must change together. Set neither of them on its own.
void MoreBeautifulControl::SetOpen(bool isOpen) {
  IsOpenProperty = isOpen;
  MoreBeautifulrView::IsShow = isOpen;
}

// The order matters: the rows are refilled first, the layout is then rebuilt at once so that the
// content has its new height, and only then does it scroll to the top. Scrolling earlier would
// work with the old height.
void MoreBeautifulControl::ToMoreWonderful(bool isopen) {
  if (!isopen) return OnClickClose();
  BattleSceneBehaviour::SetPauseBattle(true);
  Refresh();
  SetOpen(true);
  RectTransform& content = *m_View->Content;
  Layout::RebuildNow(content.Owner());
  ScrollToTop(content);
}

void MoreBeautifulControl::OnClickClose() {
  SetOpen(false);  // First, or the battle would refuse to resume.
  BattleSceneBehaviour::SetPauseBattle(false);
}

// Runs on `Show`, at each opening and when the real-name information changes. Mail and exchange
// locks are read here and not in `RefreshUnlock`, so a function unlocked in the meantime shows up
// at the next of these moments.
void MoreBeautifulControl::Refresh() {
  const LoginManager& login = *GeneralManager::GetManager<LoginManager>();
  UnlockMailProperty = GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::Mail);
  // `GiftUse` overrules the unlock state: with it set, the entry is off even for a player who has
  // unlocked the function. The next line then deactivates the whole object, so the entry
  // disappears instead of looking locked.
  UnlockChangeProperty = !login.GiftUse && GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::Change);
  m_View->Change->SetActive(UnlockChangeProperty);
  UnlockRealNameProperty = !login.IDCertifyUse;
  m_View->RealName->SetActive(UnlockRealNameProperty);
  RealNamedProperty = Player::Instance()->IsRealNameValid;

  // With no promotions held, the rows stay as they were.
  if (MoreBeautifulrView::MoreBeautyItems.empty()) return;
  // The record is passed on as mutable, since the row clears its `IsDirty` mark once it has looked
  // at the pictures.
  Refill(MoreBeautyList, MoreBeautifulrView::MoreBeautyItems,
         [](MoreBeautyItem& row, const auto& record) { row.RefreshMoreBeautyItem(*record); });
}

// The argument is ignored: both properties are worked out afresh whichever function was unlocked,
// which also lets `Show` call this without one.
void MoreBeautifulControl::RefreshUnlock(FunctionEnum) {
  UnlockSignProperty = GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::SignEdit);
  UnlockMissionProperty = GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::Mission);
}

// `Count` with 3 turns the badge on and stores 3; `None` turns it off but leaves the stored number
// at 3. A different type keeps the badge's last state. Whatever the type, the badge stays off
// while mail is locked.
void MoreBeautifulControl::RefreshMailRedPoint(RedPointTypeEnum type, int count) {
  bool hasMail = HasMailProperty;
  if (type == RedPointTypeEnum::None) hasMail = false;
  if (type == RedPointTypeEnum::Count) {
    hasMail = true;
    MailsCountProperty = count;
  }
  HasMailProperty = hasMail && GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::Mail);
}

// The event serves only as a signal; the answer is asked from the mission manager each time.
void MoreBeautifulControl::RefreshMissionRedPoint() {
  HasMissionProperty = MissionManager::Instance()->CheckFinishMission();
}

void MoreBeautifulControl::ToMail() { EnterIfUnlocked<MailControl>(FunctionEnum::Mail); }

void MoreBeautifulControl::ToMission() { EnterIfUnlocked<MissionControl>(FunctionEnum::Mission); }

void MoreBeautifulControl::ToChange() { EnterIfUnlocked<ChangeControl>(FunctionEnum::Change); }

// Sign-in has its own gate: it opens if function locks are disabled as a whole or if `SigninLock`
// is off. Otherwise the warning names the required level from the config record, and falls back to
// the general unlock text when there is no such record.
void MoreBeautifulControl::ToSignIn() {
  UIManager* screens = UIManager::Instance();
  if (!Setting::Instance()->FunctionLockEnabled || !screens->SigninLock) return screens->Enter<SignInControl>();
  const auto unlock = SampleFactory::FunctionUnlockSampleFactory.Get(static_cast<int>(FunctionEnum::SignEdit));
  screens->PopLocalizedWarning(unlock ? Localization::Format("Tip_FunctionUnlockLevel", unlock->Level)
                                      : GuideBehaviour::GetFunctionUnlockedText(FunctionEnum::SignEdit));
}

void MoreBeautifulControl::ToHandBook() { UIManager::Instance()->Enter<HandbookControl>(); }

void MoreBeautifulControl::ToRealNameVerified() { GameComponent::Instance()->ToRealNameVerified(); }

void MoreBeautifulControl::ToSetting() { UIManager::Instance()->Enter<GameSettingControl>(); }

}  // namespace game
