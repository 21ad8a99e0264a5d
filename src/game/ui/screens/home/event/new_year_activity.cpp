/*
 * Runs a tabbed screen in which the tab at an index opens the view at the same index of SubViews.
 * Show looks up the event, fills the tabs and selects the first; the selection handler then hides
 * the old page and shows the new one with the tab's SubActivity as its parameter. The current tab
 * and the current page are held apart, and Hide drops both. The two lookups at the top also serve
 * the event's announcement.
 */
#include "game/ui/screens/home/event/new_year_activity.h"

#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/red_point_type.h"
#include "game/core/text/localization.h"
#include "game/player/services/activity_manager.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/event/sub_activity_show_parameter.h"

namespace game {
namespace {

const Registered<TabListItem, NewYearActivityView, NewYearActivityControl> kTypes;

}  // namespace

std::shared_ptr<JsonClass::Activity> RunningNewYearEvent() {
  const auto event = GeneralManager::GetManager<ActivityManager>()->GetActivityByType(ActivityType::NewYear);
  if (!event) Log::Error("没有春节活动");
  return event;
}

std::shared_ptr<JsonClass::SubActivity> FindEventPage(int sid) {
  const auto page = SampleFactory::SubActivitySampleFactory.Get(sid);
  if (!page) Log::Error("没有找到sid为{0}的SubActivity", sid);
  return page;
}

void TabListItem::Describe(Type<TabListItem>& type) {
  type.Field("NameProperty", &TabListItem::NameProperty);
  type.Field("BeSelectedProperty", &TabListItem::BeSelectedProperty);
}

void TabListItem::Refresh(int sid) {
  const auto page = FindEventPage(sid);
  // The row keeps what it had; a new one stays without a name and with a null SubActivity.
  if (!page) return;
  SubActivity = page;
  NameProperty = Localization::Get(page->Name);
}

void NewYearActivityView::Describe(Type<NewYearActivityView>& type) {
  type.Base<UIBaseView>();
  type.Field("SubViews", &NewYearActivityView::SubViews);
}

NewYearActivityControl::NewYearActivityControl(NewYearActivityView* view) : ControlOf(view) {
  // Subscribed once for the control's life, so Show need only select a tab to open its page.
  TabList.OnSelectionChange.Add(this, &NewYearActivityControl::OnTabListSelectionChange);
}

void NewYearActivityControl::Describe(Type<NewYearActivityControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("TabList", &NewYearActivityControl::TabList);
  type.Method("OnClickClose", &NewYearActivityControl::OnClickClose);
}

void NewYearActivityControl::Show(ShowParameter parameter) {
  m_NewYearActivity = RunningNewYearEvent();
  // The tabs must exist before one is selected. A null event leaves the list empty.
  RefreshTabList(m_NewYearActivity.get());
  TabList.SelectItem(0);
  UIBaseControl::Show(std::move(parameter));
}

void NewYearActivityControl::Hide() {
  HidePage();
  // A tab still held as current would be ignored when selected again, and its page would stay
  // hidden.
  SetCurrentTab(nullptr);
  UIBaseControl::Hide();
}

void NewYearActivityControl::OnClickClose() {
  UIManager::Instance()->Back();
  // The battle screen refreshes the event's button on this event too.
  Messenger::Broadcast(EGameEvent::E_MailRedPoint, RedPointTypeEnum::None, 0);
}

void NewYearActivityControl::RefreshTabList(const JsonClass::Activity* activity) {
  if (activity) {
    Refill(TabList, activity->SubActivitySids, &TabListItem::Refresh);
  } else {
    TabList.Clear();
  }
}

void NewYearActivityControl::OnTabListSelectionChange() {
  const auto tab = TabList.SelectedItem();
  // A selection of nothing, or of the tab already open, leaves the page as it is.
  if (!tab || tab == m_CurTabListItem) return;
  SetCurrentTab(tab);
  const int index = TabList.SelectedIndex();
  // The tabs come from the config and the views from the screen, so their numbers can differ: with
  // three views, index 3 has none.
  if (index >= std::ssize(m_View->SubViews)) return Log::Info("越界，没有对应的界面{0}", index);

  HidePage();
  m_CurSubView = m_View->SubViews[index];
  m_CurSubView->Control->Show(std::make_shared<SubActivityShowParameter>(tab->SubActivity));
}

void NewYearActivityControl::SetCurrentTab(std::shared_ptr<TabListItem> tab) {
  // The old tab is unmarked before the new one is marked, so even the same tab passed twice ends
  // up selected. Null just unmarks.
  if (m_CurTabListItem) m_CurTabListItem->BeSelectedProperty = false;
  m_CurTabListItem = std::move(tab);
  if (m_CurTabListItem) m_CurTabListItem->BeSelectedProperty = true;
}

void NewYearActivityControl::HidePage() {
  // The member is emptied before the page is hidden, so a second call finds nothing to hide.
  if (const Handle<UIBaseView> page = std::exchange(m_CurSubView, nullptr)) page->Control->Hide();
}

}  // namespace game
