/*
 * Shows a list of icons with their counts for two seconds, then hides itself. Show turns the
 * parameter's pairs into rows, while the view's OnEnabled sets the delayed call to Close.
 */
#include "game/ui/screens/home/event/get_new_year_award.h"

#include "game/core/time_event_manager.h"
#include "game/ui/framework/model/refill.h"

namespace game {
namespace {

// Never read by name: it is here for what constructing it does with these types.
const Registered<NewYearAwardItem, GetNewYearAwardView, GetNewYearAwardControl> kTypes;

constexpr float kShownSeconds = 2;

}  // namespace

void NewYearAwardItem::Describe(Type<NewYearAwardItem>& type) {
  type.Field("IconPathProperty", &NewYearAwardItem::IconPathProperty);
  type.Field("AddValueProperty", &NewYearAwardItem::AddValueProperty);
}

void NewYearAwardItem::Refresh(const std::pair<std::string, int>& item) {
  IconPathProperty = item.first;
  // A count of 3 reads "+3".
  AddValueProperty = Format("+{0}", item.second);
}

void GetNewYearAwardView::OnEnabled() {
  TimeEventManager::DelayAction(kShownSeconds, {ViewModel(), &GetNewYearAwardControl::Close});
}

void GetNewYearAwardControl::Describe(Type<GetNewYearAwardControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("List", &GetNewYearAwardControl::List);
  type.Method("Close", &GetNewYearAwardControl::Close);
}

void GetNewYearAwardControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  if (const auto drop = ParameterAs<GetNewYearAwardShowParameter>(parameter)) {
    Refill(List, drop->FuziList, &NewYearAwardItem::Refresh);
  } else {
    Log::Error("The event's toast was shown without its items");
    // Without this, the rows of an earlier showing would appear again as if they had just dropped.
    List.Clear();
  }
}

}  // namespace game
