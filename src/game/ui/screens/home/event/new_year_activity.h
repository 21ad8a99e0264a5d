/// The new-year event's screen: a tab for each of its pages.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

class NewYearActivityControl;

/// Null, after an error in the log, when none runs.
std::shared_ptr<JsonClass::Activity> RunningNewYearEvent();
/// Null, after an error in the log, when the Sid has no row.
std::shared_ptr<JsonClass::SubActivity> FindEventPage(int sid);

class TabListItem : public ViewBind::Context {
 public:
  std::shared_ptr<JsonClass::SubActivity> SubActivity;
  Property<std::string> NameProperty;
  Property<bool> BeSelectedProperty;

  static void Describe(Type<TabListItem>& type);

  void Refresh(int sid);
};

class NewYearActivityView : public ViewOf<NewYearActivityView, NewYearActivityControl> {
 public:
  /// In the order of the event's pages.
  std::vector<Handle<UIBaseView>> SubViews;

  static void Describe(Type<NewYearActivityView>& type);
};

class NewYearActivityControl : public ControlOf<NewYearActivityView> {
 public:
  Collection<TabListItem> TabList;

  explicit NewYearActivityControl(NewYearActivityView* view);
  static void Describe(Type<NewYearActivityControl>& type);

  void Show(ShowParameter parameter) override;
  void Hide() override;
  void OnClickClose();

 private:
  void RefreshTabList(const JsonClass::Activity* activity);
  void OnTabListSelectionChange();
  void SetCurrentTab(std::shared_ptr<TabListItem> tab);
  void HidePage();

  Handle<UIBaseView> m_CurSubView;
  std::shared_ptr<TabListItem> m_CurTabListItem;
  std::shared_ptr<JsonClass::Activity> m_NewYearActivity;
};

}  // namespace game
