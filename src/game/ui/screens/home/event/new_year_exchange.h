/// The event's market: what its monsters drop is traded for awards, each a limited number of times.
#pragma once

#include "game/ui/screens/home/event/event_page.h"

namespace game {

// Declared ahead because the view names its control as a template argument before the control is
// defined.
class NewYearExchangeControl;

class ExchangeNeedListItem : public ViewBind::Context {
 public:
  // Holds the same path as IconProperty.
  Property<std::string> HanziIconProperty;
  Property<std::string> NameProperty;
  Property<std::string> IconProperty;
  // Owned and needed count, as "owned/needed".
  Property<std::string> ConditionStrProperty;

  static void Describe(Type<ExchangeNeedListItem>& type);

  void Refresh(int sid, int needCount);
};

class ExchangeListItem : public ViewBind::Context {
 public:
  // Null until a Refresh finds the mission's row; Exchange then does nothing.
  std::shared_ptr<JsonClass::Mission> Mission;
  Property<std::string> AwardIconProperty;
  Property<std::string> AwardNameProperty;
  Property<std::string> RemainCountProperty;
  Property<std::string> ButtonShowTextProperty;
  // True just while the mission is in the Finish state, the one in which Exchange acts.
  Property<bool> CanGetAwardProperty;
  // The award's AwardType as a number.
  Property<int> TypeProperty;
  /// True for a hero chip, despite the name.
  Property<bool> NotHeroProperty;
  // Written for skill chips alone.
  Property<Color> SkillBgProperty;
  Collection<ExchangeNeedListItem> NeedList;

  static void Describe(Type<ExchangeListItem>& type);

  void Refresh(int sid, int curDay);
  void Exchange();

 private:
  void RefreshNeedList();
  void RefreshAward();

  // The day given to the last Refresh, kept so that Exchange can judge the mission without asking
  // the page.
  int m_CurDay = 0;
};

class NewYearExchangeView : public ViewOf<NewYearExchangeView, NewYearExchangeControl> {};

class NewYearExchangeControl : public EventPageControl {
 public:
  Collection<ExchangeListItem> ExchangeList;

  using EventPageControl::EventPageControl;
  static void Describe(Type<NewYearExchangeControl>& type);

 private:
  void RefreshPage() override;
  void ClearPage() override;
  void RefreshExchangeList();
};

}  // namespace game
