/*
 * Shows the player's mails as rows, the most urgent first and the newest first among equals.
 * Refresh rebuilds the whole list from the exchange manager, both when the page is shown and when
 * E_MailAwardGot arrives. A tap on a row reaches OnMailSelect, which opens the detail page with
 * that row's mail; m_IsRefilling keeps selection changes caused by a rebuild from doing the same.
 */
#include "game/ui/screens/home/mail.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "game/app/online/server_exchange_manager.h"
#include "game/core/messenger.h"
#include "game/player/awards/award_base.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/mail_detail.h"

namespace game {
namespace {

const Registered<MailView, MailControl, MailBaseListItem> kTypes;

constexpr char kReadColor[] = "#FFFFFF";
constexpr char kUnreadColor[] = "#FFF6AC";

/// Rises from claimed, through opened without and with items, to new.
std::pair<std::int64_t, bool> Urgency(const std::shared_ptr<Mail>& mail) {
  // The status is negated because it grows from new to claimed. The second part only separates
  // opened mails, putting those with items above those without.
  return {-std::int64_t{mail->Status}, mail->Status == Mail::kRead && mail->Items != ""};
}

}  // namespace

void MailBaseListItem::Describe(Type<MailBaseListItem>& type) {
  type.Field("MailTitleProperty", &MailBaseListItem::MailTitleProperty);
  type.Field("MailDateProperty", &MailBaseListItem::MailDateProperty);
  type.Field("MailTimeProperty", &MailBaseListItem::MailTimeProperty);
  type.Field("HasAwardProperty", &MailBaseListItem::HasAwardProperty);
  type.Field("IsOpenProperty", &MailBaseListItem::IsOpenProperty);
  type.Field("NotGetProperty", &MailBaseListItem::NotGetProperty);
  type.Field("IsReadProperty", &MailBaseListItem::IsReadProperty);
  type.Field("ReadColorProperty", &MailBaseListItem::ReadColorProperty);
  type.Field("ShowAwardProperty", &MailBaseListItem::ShowAwardProperty);
}

void MailBaseListItem::Refresh(const std::shared_ptr<Mail>& mail) {
  LocalMail = mail;
  MailTitleProperty = mail->MailTitle();
  MailDateProperty = mail->MailDate();
  HasAwardProperty = !mail->Awards().empty();
  IsOpenProperty = mail->IsOpen();
  NotGetProperty = mail->NotGet();
  // A mail counts as read only once nothing is left to claim, so an opened mail with unclaimed
  // awards keeps the unread colour.
  IsReadProperty = IsOpenProperty && !NotGetProperty;
  ReadColorProperty = *Color::FromHex(IsReadProperty ? kReadColor : kUnreadColor);
  ShowAwardProperty = HasAwardProperty && NotGetProperty;
}

MailControl::MailControl(MailView* view) : ControlOf(view), MaxVolume(ServerExchangeManager::Instance()->MaxVolume) {
  MailList.OnSelectionChange.Add(this, &MailControl::OnMailSelect);
}

void MailControl::Describe(Type<MailControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("MailList", &MailControl::MailList);
  type.Field("CurNumToMaxProperty", &MailControl::CurNumToMaxProperty);
  type.Method("OnClickClose", &MailControl::OnClickClose);
}

void MailControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  Refresh();
}

void MailControl::AddListener() { Messenger::AddListener(EGameEvent::E_MailAwardGot, this, &MailControl::Refresh); }

void MailControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_MailAwardGot, this, &MailControl::Refresh);
}

void MailControl::OnClickClose() { UIManager::Instance()->Back(); }

void MailControl::Refresh() {
  Mails = ServerExchangeManager::Instance()->LocalMails();
  // Oldest first, so the mails over the limit are at the front: with 53 mails and a limit of 50,
  // the 3 oldest are dropped.
  std::ranges::stable_sort(Mails, {}, &Mail::CreateTime);
  if (std::ssize(Mails) > MaxVolume) Mails.erase(Mails.begin(), Mails.end() - MaxVolume);
  // Has to be stable, since it keeps the time order within each urgency. Reading the result
  // backwards then gives the most urgent and newest first.
  std::ranges::stable_sort(Mails, {}, Urgency);
  // The former value is put back instead of false, so a refresh nested in another does not lift
  // the outer one's guard.
  const bool wasRefilling = std::exchange(m_IsRefilling, true);
  ViewBind::Refill(MailList, std::views::reverse(Mails), &MailBaseListItem::Refresh);
  m_IsRefilling = wasRefilling;
  CurNumToMaxProperty = Format("{0}/{1}", MailList.Count(), MaxVolume);
}

void MailControl::OnMailSelect() {
  if (m_IsRefilling) return;
  // The selection can also change to nothing, which opens no page.
  if (const auto row = MailList.SelectedItem()) {
    UIManager::Instance()->Enter<MailDetailControl>(std::make_shared<MailDetailShowParameter>(row->LocalMail));
  }
}

}  // namespace game
