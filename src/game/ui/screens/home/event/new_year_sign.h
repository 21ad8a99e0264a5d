/// The event's sign-in page: today's gift is free, and a missed day can be made up for diamonds.
#pragma once

#include "game/ui/screens/home/event/event_page.h"

namespace game {

// Declared ahead for the view, which names it as a template argument.
class NewYearSignControl;

class SignDayListItem : public ViewBind::Context {
 public:
  // Null until a Refresh finds the mission's row.
  std::shared_ptr<JsonClass::Mission> Mission;
  // Stays empty on the rows that show the turret.
  Property<std::string> NameProperty;
  Property<bool> BeSelectedProperty;
  Property<bool> ShowTurretIconProperty;
  // True for a past day whose award is still unclaimed.
  Property<bool> CanReissueProperty;

  // The index counts from 0 and settles for good whether the row shows a number or the turret;
  // Refresh changes neither.
  explicit SignDayListItem(int index);
  static void Describe(Type<SignDayListItem>& type);

  void Refresh(int sid, int curDay);
};

class CommonAwardListItem : public ViewBind::Context {
 public:
  Property<int> TypeProperty;
  // This and the hero icon are written for hero chips alone.
  Property<std::string> HeroBgProperty;
  Property<std::string> HeroIconProperty;
  // Comes from the day's mission, not from the award.
  Property<std::string> CardBGProperty;
  Property<std::string> SkillBgColorProperty;
  Property<std::string> CountProperty;
  Property<std::string> IconProperty;

  static void Describe(Type<CommonAwardListItem>& type);

  void Refresh(int sid, int count, const std::string& cardBg);
};

class NewYearSignView : public ViewOf<NewYearSignView, NewYearSignControl> {};

class NewYearSignControl : public EventPageControl {
 public:
  /// Numbered as MissionFinishType is.
  enum class SignFinishTypeEnum { NotFinish = 1, Finish, GotAward, NotOpen, Reissue };

  Property<std::string> SignTipProperty;
  /// The price of making up a day.
  Property<int> DiamondProperty;
  /// The selected day's SignFinishTypeEnum.
  Property<int> FinishTypeProperty;
  // The name of an award of the event's last day.
  Property<std::string> TurretNameProperty;
  // The page's own picture. Empty means that the headline has yet to be loaded.
  Property<std::string> TurretIconProperty;
  Collection<SignDayListItem> SignDayList;
  Collection<CommonAwardListItem> AwardList;

  explicit NewYearSignControl(NewYearSignView* view);
  static void Describe(Type<NewYearSignControl>& type);

  // Does nothing without a selected day, or in a state other than Finish and Reissue.
  void Sign();

 private:
  void RefreshPage() override;
  void Enter() override;
  void ClearPage() override;

  void RefreshSignDayList();
  void RefreshHeadline();
  void OnSignDayListSelectionChange();
  void RefreshSelectedDay();
  void RefreshAwardList(const JsonClass::Mission& mission);
  void RefreshSignType(const JsonClass::Mission& mission);

  // The row marked as selected. It is shared with SignDayList, so ClearPage must let go of it as
  // well as clear the list.
  std::shared_ptr<SignDayListItem> m_CurSignDayListItem;
};

}  // namespace game
