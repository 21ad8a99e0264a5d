/*
 * Fills a screen with the event's opening day, its span of dates and a numbered row for each page
 * that has a record. Show builds it all afresh from the event, using the same lookups as the
 * event's own screen, and leaves it blank when there is no event. AddRow turns one page into one
 * row, and closing empties the list before going back.
 */
#include "game/ui/screens/home/event/pre_new_year_activity.h"

#include "game/config/progress/activity.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/event/new_year_activity.h"

namespace game {
namespace {

const Registered<PreNewYearBaseItem, PreNewYearActivityView, PreNewYearActivityControl> kTypes;

}  // namespace

void PreNewYearBaseItem::Describe(Type<PreNewYearBaseItem>& type) {
  type.Field("NameProperty", &PreNewYearBaseItem::NameProperty);
  type.Field("DesProperty", &PreNewYearBaseItem::DesProperty);
  type.Field("IconProperty", &PreNewYearBaseItem::IconProperty);
  type.Field("ActivityIndexProperty", &PreNewYearBaseItem::ActivityIndexProperty);
}

void PreNewYearActivityControl::Describe(Type<PreNewYearActivityControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("List", &PreNewYearActivityControl::List);
  type.Field("PreNewYearInstructionProperty", &PreNewYearActivityControl::PreNewYearInstructionProperty);
  type.Field("PreNewYearTimeProperty", &PreNewYearActivityControl::PreNewYearTimeProperty);
  type.Method("OnClickClose", &PreNewYearActivityControl::OnClickClose);
}

void PreNewYearActivityControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(std::move(parameter));
  // Emptied before the event is looked up, so that a return for want of one leaves no rows or
  // dates from an earlier showing.
  List.Clear();
  PreNewYearInstructionProperty = "";
  PreNewYearTimeProperty = "";
  const auto event = RunningNewYearEvent();
  // RunningNewYearEvent has already logged the error.
  if (!event) return;

  const DateTime start = ToolKit::GetDateTimeWithKind(event->StartTime);
  const DateTime end = ToolKit::GetDateTimeWithKind(event->EndTime);
  // Just the month and the day are passed on; the year and the time of day are not shown.
  PreNewYearInstructionProperty = Localization::Format("Tip_PreNewYearInstruction", start.Month(), start.Day());
  PreNewYearTimeProperty =
      Localization::Format("Tip_PreNewYearTime", start.Month(), start.Day(), end.Month(), end.Day());
  int number = 0;
  // The number goes up even when a page has no record and gets no row: if the second of three is
  // missing, the rows read 1 and 3. It thus stays the page's place in the event.
  for (const int sid : event->SubActivitySids) AddRow(sid, ++number);
}

void PreNewYearActivityControl::AddRow(int pageSid, int number) {
  const auto page = FindEventPage(pageSid);
  // FindEventPage has logged the Sid, and the other pages are still listed.
  if (!page) return;
  const auto row = std::make_shared<PreNewYearBaseItem>();
  row->NameProperty = Localization::Get(page->Name);
  // The short description, where the event's own pages show Des.
  row->DesProperty = Localization::Get(page->SimpleDes);
  row->IconProperty = page->Path;
  // The localized word comes first, with the number directly after it and no space added.
  row->ActivityIndexProperty = Localization::Get("Activity") + ToText(number);
  // Added once it is complete, so the list does not receive a half-filled row.
  List.Add(row);
}

void PreNewYearActivityControl::OnClickClose() {
  List.Clear();
  UIManager::Instance()->Back();
}

}  // namespace game
