/*
 * Shows one mail and asks the server to mark it as read or to claim its awards. Show hands the
 * mail to Refresh, which fills the page and reports an unread mail. Send only starts a request and
 * changes nothing on the page; the page is filled again when E_RefreshMailItem brings a mail.
 * Closing broadcasts E_MailAwardGot, the message on which the mail list rebuilds its rows.
 */
#include "game/ui/screens/home/mail_detail.h"

#include "engine/platform/digest.h"
#include "engine/ui/rect_transform.h"
#include "game/app/online/http_client.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/resource_define.h"
#include "game/player/awards/award_base.h"
#include "game/player/user_request.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/chip_look.h"
#include "game/ui/screens/view_motions.h"

namespace game {
namespace {

const Registered<MailDetailView, MailDetailControl, MailAwardBaseItem> kTypes;

// The numbers are sent to the server, Read as 1 and Claim as 2, so the order must not change.
enum class MailOperation { Read = 1, Claim };

void Send(const Mail& mail, MailOperation operation) {
  // The ID is encoded because a character such as & in it would otherwise split the query. The
  // leading & continues the parameters begun by UserRequest.
  const std::string query = Format("&MailID={0}&Type={1}", PercentEncode(mail.ID), static_cast<int>(operation));
  HttpClient::Instance()->Get(UserRequest("OperMail") + query, HttpResponseType::MailOperate);
}

}  // namespace

void MailAwardBaseItem::Describe(Type<MailAwardBaseItem>& type) {
  type.Field("CountProperty", &MailAwardBaseItem::CountProperty);
  type.Field("IconPathProperty", &MailAwardBaseItem::IconPathProperty);
  type.Field("IsHeroProperty", &MailAwardBaseItem::IsHeroProperty);
  type.Field("HeroBgProperty", &MailAwardBaseItem::HeroBgProperty);
  type.Field("IsSkillProperty", &MailAwardBaseItem::IsSkillProperty);
  type.Field("SkillBgColorProperty", &MailAwardBaseItem::SkillBgColorProperty);
}

void MailAwardBaseItem::Refresh(const AwardBase& award) {
  LocalSid = award.Sid;
  // Coins are counted in ZVCount and shortened for display, while other awards show their plain
  // Count.
  CountProperty = award.Type == AwardType::Coin ? ToolKit::ConvertToK(award.ZVCount) : ToText(award.Count);
  IconPathProperty = award.IconPath;
  IsHeroProperty = award.Type == AwardType::HeroChip;
  IsSkillProperty = award.Type == AwardType::SkillChip;
  // Runs after the general icon is set, because a known hero replaces it with the hero's own.
  if (IsHeroProperty) ShowHeroChip();
  if (IsSkillProperty) ShowSkillChip();
}

// If no hero belongs to the chip, the background is cleared and the award's own icon stays.
void MailAwardBaseItem::ShowHeroChip() {
  const auto hero = HeroOfChip(LocalSid);
  HeroBgProperty = hero ? ResourceDefine::GetHeroBgSprite(hero->Quality) : "";
  if (hero) IconPathProperty = hero->Icon;
}

void MailAwardBaseItem::ShowSkillChip() {
  const auto chip = SampleFactory::ChipSampleFactory.Get(LocalSid);
  if (!chip || chip->ChipType() != ChipType::Skill) return;
  // Without a card colour the present one is kept, as it is when the chip is unknown or no skill
  // chip.
  SkillBgColorProperty = CardColorOfSkillChip(LocalSid).value_or(SkillBgColorProperty);
}

void MailDetailView::Describe(Type<MailDetailView>& type) {
  type.Base<UIBaseView>();
  type.Field("content", &MailDetailView::content);
}

void MailDetailControl::Describe(Type<MailDetailControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("MailTitleProperty", &MailDetailControl::MailTitleProperty);
  type.Field("MailDateProperty", &MailDetailControl::MailDateProperty);
  type.Field("MailTextProperty", &MailDetailControl::MailTextProperty);
  type.Field("NoAwardProperty", &MailDetailControl::NoAwardProperty);
  type.Field("NotGetProperty", &MailDetailControl::NotGetProperty);
  type.Field("HasGetProperty", &MailDetailControl::HasGetProperty);
  type.Field("Awards", &MailDetailControl::Awards);
  type.Method("OnClickGet", &MailDetailControl::OnClickGet);
  type.Method("OnClickClose", &MailDetailControl::OnClickClose);
}

void MailDetailControl::Show(ShowParameter parameter) {
  const auto record = ParameterAs<MailDetailShowParameter>(parameter);
  if (!record || !record->Mail) {
    Log::Error("The mail detail was opened without a mail");
    // The navigator has already made it current. Its first appearance has to be hidden like any other.
    UIBaseControl::Show(parameter);
    return UIManager::Instance()->Back();
  }
  // Fills the page before the base call shows it. Scrolling to the top comes last, once the page
  // is up.
  Refresh(record->Mail);
  UIBaseControl::Show(parameter);
  ScrollToTop(*m_View->content);
}

void MailDetailControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_RefreshMailItem, this, &MailDetailControl::Refresh);
}

void MailDetailControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_RefreshMailItem, this, &MailDetailControl::Refresh);
}

// Serves both the opening of the page and E_RefreshMailItem, so the mail may be replaced while the
// page is open.
void MailDetailControl::Refresh(std::shared_ptr<Mail> mail) {
  m_Mail = std::move(mail);
  // Only an unread mail is reported, so opening a read one again sends nothing.
  if (m_Mail->Status == Mail::kUnread) Send(*m_Mail, MailOperation::Read);
  const std::vector<AwardBase> awards = m_Mail->Awards();
  MailTitleProperty = m_Mail->MailTitle();
  MailDateProperty = m_Mail->MailDate();
  MailTextProperty = m_Mail->MailText();
  // Exactly one of these three is true: no awards, awards still to claim, or awards already
  // claimed.
  NoAwardProperty = awards.empty();
  NotGetProperty = !awards.empty() && m_Mail->NotGet();
  HasGetProperty = !awards.empty() && !m_Mail->NotGet();
  ViewBind::Refill(Awards, awards, &MailAwardBaseItem::Refresh);
}

void MailDetailControl::OnClickGet() {
  // Once the awards are taken, another tap sends no request.
  if (m_Mail->Status != Mail::kAwardsTaken) Send(*m_Mail, MailOperation::Claim);
}

void MailDetailControl::OnClickClose() {
  Awards.Clear();
  UIManager::Instance()->Back();
  // Sent even if nothing was claimed, since merely opening the mail may have changed how its row
  // looks.
  Messenger::Broadcast(EGameEvent::E_MailAwardGot);
  ServerExchangeManager::Instance()->RefreshMailRedPoint();
}

}  // namespace game
