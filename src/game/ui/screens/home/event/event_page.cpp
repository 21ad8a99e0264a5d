/*
 * Keeps the page an event screen hands over and drives the derived pages through their hooks. Show
 * stores the page, or null, and Refresh then fills or clears the derived page by it. The same
 * Refresh answers E_ActivityAwardGot between AddListener and RemoveListener, but Enter belongs to
 * Show alone, so taking an award does not reset what Enter chose.
 */
#include "game/ui/screens/home/event/event_page.h"

#include "game/config/progress/activity.h"
#include "game/config/progress/awards.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/ui/screens/home/event/sub_activity_show_parameter.h"

namespace game {

void EventPageControl::Describe(Type<EventPageControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("NameProperty", &EventPageControl::NameProperty);
  type.Field("OpenDateProperty", &EventPageControl::OpenDateProperty);
  type.Field("DesProperty", &EventPageControl::DesProperty);
}

void EventPageControl::Show(ShowParameter parameter) {
  const auto record = ParameterAs<SubActivityShowParameter>(parameter);
  // An empty mission list counts as no page, so RefreshPage and Enter may take the first or last
  // mission without a test.
  const bool hasMissions = record && record->SubActivity && !record->SubActivity->MissionSids.empty();
  m_SubActivity = hasMissions ? record->SubActivity : nullptr;
  // Before Enter, which may select among the rows that this fills.
  Refresh();
  if (m_SubActivity) {
    Enter();
  } else {
    Log::Error("{0} was given no page with missions", GetType()->Name());
  }
  UIBaseControl::Show(std::move(parameter));
}

void EventPageControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_ActivityAwardGot, this, &EventPageControl::Refresh);
}

void EventPageControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_ActivityAwardGot, this, &EventPageControl::Refresh);
}

void EventPageControl::Refresh() {
  RefreshCommon();
  if (m_SubActivity) {
    RefreshPage();
  } else {
    ClearPage();
  }
}

void EventPageControl::RefreshCommon() {
  NameProperty = m_SubActivity ? Localization::Get(m_SubActivity->Name) : "";
  OpenDateProperty = m_SubActivity ? m_SubActivity->GetOpenDate() : "";
}

std::string NameAndCount(const JsonClass::Awards& award, int count) {
  const bool isCoin = award.ResourceType == AwardType::Coin;
  // Coins show the amount worked out from the count, shortened by ConvertToK; another award with
  // count 5 ends in "X5".
  const std::string amount = isCoin ? ToolKit::ConvertToK(award.GetCoinAndExpAwardCount(count)) : ToText(count);
  return Format("{0}X{1}", Localization::Get(award.Name), amount);
}

}  // namespace game
