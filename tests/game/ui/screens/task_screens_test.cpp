/// The task screens, the sign-in, the new-year event and the function preview, on their real templates.
#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text_layout.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/config/records.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/activity_manager.h"
#include "game/player/services/mission_manager.h"
#include "game/ui/screens/home/event/get_new_year_award.h"
#include "game/ui/screens/home/event/new_year_activity.h"
#include "game/ui/screens/home/event/new_year_exchange.h"
#include "game/ui/screens/home/event/new_year_sign.h"
#include "game/ui/screens/home/event/pre_new_year_activity.h"
#include "game/ui/screens/home/tasks/function_preview.h"
#include "game/ui/screens/home/tasks/mission.h"
#include "game/ui/screens/home/tasks/sign_in.h"
#include "game/ui/screens/view_motions.h"
#include "running_game_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;

/// What a label shows of the text, a blank for each blank room.
std::string Shown(std::string_view text) {
  // A character with no code is kept only if it takes up room, and then as one blank, so
  // zero-width marks in the text drop out of the comparison.
  std::u32string shown;
  for (const engine::PlacedCharacter& character :
       engine::LayOutText(DecodeUtf8(text), {.Size = 10}, std::nullopt).Characters) {
    if (character.Code || character.Advance > 0) shown += character.Code ? character.Code : U' ';
  }
  return EncodeUtf8(shown);
}

class TaskScreens : public RunningGameTest {
 protected:
  TaskScreens() {
    Setting::Instance()->FunctionLockEnabled = false;
    MissionManager::Instance()->InitAll();
    ViewManager::Instance()->CanPop = false;  // Awards wait in their queue.
  }

  // Back comes first so that the screen is shown anew and rereads its data. The tests go on using
  // references taken before a reopen, so they rely on the same control object coming back.
  template <class Control>
  static Control& Reopen() {
    UIManager::Instance()->Back();
    return Open<Control>();
  }

  // The index counts the tabs of the open event screen: 0 is the sign-in page and 1 the exchange.
  // The event screen must have been opened before, and a wrong page class throws std::bad_cast
  // instead of reading foreign memory.
  template <class Page>
  static Page& EventPage(int index) {
    const auto* view = static_cast<NewYearActivityView*>(Screen<NewYearActivityControl>()->View.Get());
    return dynamic_cast<Page&>(*view->SubViews[index]->Control);
  }
  // Days count from 1, and the extra millisecond puts the time just inside the day: day 3 is two
  // full days and 1 ms after the start. The server's time is set and not the wall clock, since the
  // event goes by the former.
  static void SetEventDay(int day) {
    const std::int64_t start = SampleFactory::ActivitySampleFactory.At(1).StartTime;
    ServerExchangeManager::Instance()->LastCheckTime = start + (day - 1) * DateTime::kMillisecondsPerDay + 1;
  }

  /// Makes that row of the preview table the next unlock.
  static void SetNextUnlock(int index) {
    // All rows get the same type and condition, so only Judge tells them apart. With index 7, rows
    // 0 to 6 ask for level 1 and the rest for level 2, which makes row 7 the first one still
    // locked. An index equal to the row count leaves none locked.
    for (int i = 0; const auto& row : SampleFactory::FuncionPreviewFactory) {
      row->Type = static_cast<int>(PreviewType::GongNeng);
      row->Conditions = static_cast<int>(PreviewConctionType::Level);
      row->Judge = i++ < index ? 1 : 2;
    }
    // Both flags live in a singleton and outlast a closed screen, so they are set again before
    // each opening of the preview.
    ViewManager::Instance()->RefereshNextUnLock = false;
    ViewManager::Instance()->m_InitBeSelected = true;
  }
  // A tile may carry any row, so the indices are sorted to compare which rows are placed and not
  // which tile holds them.
  static std::vector<int> PlacedRows(const FunctionPreviewControl& preview) {
    std::vector<int> rows;
    for (const auto& tile : preview.FunctionPreviewItemList.Items()) {
      if (tile->PositionProperty.GetValue() != FunctionPreviewItem::kParked) rows.push_back(tile->ItemIndex);
    }
    std::ranges::sort(rows);
    return rows;
  }

  // This is the table's own entry, so a change made through the reference is what the game reads.
  static JsonClass::Mission& MissionOf(int sid) { return SampleFactory::MissionSampleFactory.At(sid); }

  // As a member it is built before the constructor's body runs, so it also catches what the
  // mission setup logs.
  Log::Capture m_Log;
};

TEST_F(TaskScreens, DailyTasksStartAgainOnceOnANewDay) {
  Loop::RunSeconds(1.5f);  // A new player's first day begins at the first look at the date.
  // The need is 20, so 30 reports give 30 / 20 = 1.5: the progress value isn't capped at 1.
  MissionManager::Report(MissionTargetType::TurretUpgrade, 30);
  MissionControl& screen = Open<MissionControl>();
  EXPECT_EQ(screen.DailyTaskProgressProperty.GetValue(), "Today's tasks: 1/9");
  EXPECT_EQ(screen.TaskMissionList.GetItem(0)->ProgressValueProperty, 1.5f);
  EXPECT_EQ(screen.TaskMissionList.GetItem(0)->FillColorProperty.GetValue(), "21EC4B");

  // The day turns while the screen is closed, so the 0/9 below must come from entering it again.
  UIManager::Instance()->Back();
  WallClock::Move(DateTime::kMillisecondsPerDay);
  UIManager::Instance()->Enter<MissionControl>();
  EXPECT_EQ(screen.DailyTaskProgressProperty.GetValue(), "Today's tasks: 0/9");
  // Twenty reports finish the task once more. Reopening on the same day must keep them; a second
  // reset would show 0/9.
  MissionManager::Report(MissionTargetType::TurretUpgrade, 20);
  EXPECT_EQ(Reopen<MissionControl>().DailyTaskProgressProperty.GetValue(), "Today's tasks: 1/9");
}

TEST_F(TaskScreens, ARowBearsAFlawedMission) {
  JsonClass::Mission& mission = MissionOf(101);
  MissionBaseItem row;
  // A need of zero must count as finished, 1.0, and not end in a division by zero.
  mission.NeedNum = 0;
  mission.AwardDic.Set(3001, 2);
  mission.FirstAwardSid = 3001;
  // Only the chip's own row goes. The count still comes from the mission's awards, so the text
  // stays X2 while the background has no picture to name.
  SampleFactory::ChipSampleFactory.SampleMap.erase(3001);
  row.Refresh(Share(&mission));
  EXPECT_EQ(row.ProgressValueProperty, 1.0f);
  EXPECT_EQ(row.AwardProperty.GetValue(), "X2");
  EXPECT_EQ(row.SkillBgProperty.GetValue(), "");

  // The award text is looked up by FirstAwardSid. The test sets a count for 3001 alone, so
  // pointing it at 1 leaves the text empty.
  mission.FirstAwardSid = 1;
  row.Refresh(Share(&mission));
  EXPECT_EQ(row.AwardProperty.GetValue(), "");
}

TEST(SignInRule, AllowsOneForEachCalendarDay) {
  // The first argument is now and the second the last sign-in. One minute across midnight is
  // enough, almost a whole day within one date is not, and a clock that was set back to before the
  // last sign-in allows nothing.
  const DateTime lateEvening(2027, 3, 1, 23, 59);
  EXPECT_TRUE(SignInControl::CanSign(DateTime(2027, 3, 2), lateEvening));
  EXPECT_FALSE(SignInControl::CanSign(lateEvening, DateTime(2027, 3, 1)));
  EXPECT_FALSE(SignInControl::CanSign(DateTime(2027, 2, 27), lateEvening));
}

TEST_F(TaskScreens, EachSeventhSignInPaysARowOfTheWeekAfter) {
  Player& player = *Player::Instance();
  // A saved time that can't be read as a date must not block the first sign-in.
  player.LastSignTime = "last Tuesday";
  std::vector<int> paidRows;
  for (int day = 1; day <= 15; ++day) {
    SignInControl& screen = Open<SignInControl>();
    screen.OnClickSign();
    // The second click on the same day must do nothing: it would otherwise move SignSid on and
    // queue a second award.
    screen.OnClickSign();
    paidRows.push_back(player.SignSid);
    // Six icons stand for the ordinary days; the seventh has its own flag, which is set on days 7
    // and 14 alone.
    EXPECT_EQ(screen.IconList.Count(), 6);
    EXPECT_EQ(screen.SundayRecProperty, day % 7 == 0);
    UIManager::Instance()->Back();
    WallClock::Move(DateTime::kMillisecondsPerDay);
  }
  // Each day pays the row of its own number, except that day 7 pays row 7 + 7 = 14 and day 14 pays
  // row 21.
  EXPECT_THAT(paidRows, ElementsAre(1, 2, 3, 4, 5, 6, 14, 8, 9, 10, 11, 12, 13, 21, 15));
  // Awards can't pop up in this fixture, so the queue holds one entry for each paid day: 15, not
  // 30, in spite of the double clicks.
  EXPECT_EQ(ViewManager::Instance()->Views.size(), paidRows.size());
}

TEST_F(TaskScreens, ADayWithoutAnAwardCannotBeSigned) {
  Player& player = *Player::Instance();
  // Three ways to lack an award: row 1 has an empty one, row 4 is gone, and row 14, which the
  // seventh day pays, is gone too.
  SampleFactory::SignSampleFactory.At(1).AwardStr = "";
  SampleFactory::SignSampleFactory.SampleMap.erase(4);
  SampleFactory::SignSampleFactory.SampleMap.erase(14);
  SignInControl& screen = Open<SignInControl>();
  // Three icons fit rows 1 to 3, those ahead of the gap at row 4.
  EXPECT_EQ(screen.IconList.Count(), 3);
  // After 0, 3 and 6 signed days the next one is day 1, 4 or 7, so each round meets one of the
  // three gaps.
  for (const int signedDays : {0, 3, 6}) {
    player.SignNumber = signedDays;
    Reopen<SignInControl>().OnClickSign();
    EXPECT_EQ(screen.SignNum, signedDays);
    EXPECT_EQ(player.SignNumber, signedDays);
  }
  // A refused sign-in must not use up the day, so neither the week nor the time may have been
  // written.
  EXPECT_EQ(player.SignedWeek, 0);
  EXPECT_EQ(player.LastSignTime, "");
}

TEST_F(TaskScreens, EventDaysFollowTheServersClock) {
  SetEventDay(3);
  Open<NewYearActivityControl>();
  auto& page = EventPage<NewYearSignControl>(0);
  // Day 3 is index 2 in the list, which counts from 0.
  EXPECT_EQ(page.SignDayList.SelectedIndex(), 2);
  std::vector<int> states;
  for (int day = 0; day < 4; ++day) {
    // Selecting a day recomputes FinishTypeProperty for it. With day 3 as today and nothing
    // signed, the two days before read 5, today 2 and the day after 4.
    page.SignDayList.SelectItem(day);
    states.push_back(page.FinishTypeProperty);
  }
  EXPECT_THAT(states, ElementsAre(5, 5, 2, 4));

  // The day that was looked at last has come.
  SetEventDay(4);
  // Index 3 was selected last and read 4 then. On day 4 it must read 2, so the state has to be
  // worked out again even if the selection doesn't change.
  Reopen<NewYearActivityControl>();
  EXPECT_EQ(page.FinishTypeProperty, 2);
  // Day 12 would be index 11; the selection is held at index 6, the end of the list.
  SetEventDay(12);
  Reopen<NewYearActivityControl>();
  EXPECT_EQ(page.SignDayList.SelectedIndex(), 6);
}

TEST_F(TaskScreens, EventAwardsAndPeriodReadAsWordsInEachLanguage) {
  struct Case {
    const char* Language;
    const char* DayAward;
    const char* Offer;
    const char* Period;
  };
  for (const Case& language : {Case{"CN", "天赋点X60", "圣骑士X5", "2027年3月1日-3月15日"},
                               Case{"EN", "Talent PointsX60", "PaladinX5", "2027/3/1-3/15"},
                               Case{"VN", "Điểm thiên phúX60", "Hiệp Sĩ ThánhX5", "2027/3/1-3/15"}}) {
    SCOPED_TRACE(language.Language);
    ASSERT_TRUE(Localization::SetLanguage(language.Language));
    // The language is set before the screen is shown again, since the awards and the period have
    // to come out in the new one.
    SetEventDay(3);
    Reopen<NewYearActivityControl>().TabList.SelectItem(1);
    EXPECT_EQ(EventPage<NewYearSignControl>(0).AwardList.GetItem(0)->CountProperty.GetValue(), language.DayAward);
    EXPECT_EQ(EventPage<NewYearExchangeControl>(1).ExchangeList.GetItem(1)->AwardNameProperty.GetValue(),
              language.Offer);
    // The period is compared as it is laid out, not as it is stored, because the label may hold
    // characters that show nothing.
    EXPECT_EQ(Shown(EventPage<NewYearSignControl>(0).OpenDateProperty.GetValue()), language.Period);
  }
}

TEST_F(TaskScreens, AnEventThatLacksSomethingShowsNothing) {
  // Activity 1 stays but has no missions, while activity 2 is missing altogether. Both pages must
  // come up empty, and only a missing row is expected to be logged by its sid.
  SampleFactory::SubActivitySampleFactory.At(1).MissionSids.clear();
  SampleFactory::SubActivitySampleFactory.SampleMap.erase(2);
  Open<NewYearActivityControl>().TabList.SelectItem(1);
  EXPECT_EQ(EventPage<NewYearSignControl>(0).SignDayList.Count(), 0);
  EXPECT_EQ(EventPage<NewYearExchangeControl>(1).ExchangeList.Count(), 0);
  EXPECT_TRUE(m_Log.Contains("没有找到sid为2的SubActivity"));
  // The event itself is still current, so the screen before it keeps its one entry until the
  // current activities are cleared.
  EXPECT_EQ(Reopen<PreNewYearActivityControl>().List.Count(), 1);

  GeneralManager::GetManager<ActivityManager>()->CurrentActivities.clear();
  EXPECT_EQ(Reopen<PreNewYearActivityControl>().List.Count(), 0);
  EXPECT_EQ(Reopen<NewYearActivityControl>().TabList.Count(), 0);
  EXPECT_TRUE(m_Log.Contains("没有春节活动"));
  // Opened without a parameter, the toast has no items to list; it must log that and stay empty.
  EXPECT_EQ(Open<GetNewYearAwardControl>().List.Count(), 0);
  EXPECT_TRUE(m_Log.Contains("without its items"));
}

TEST_F(TaskScreens, ASecondDropReplacesTheToastsRowsButNotItsTime) {
  const auto drop = [](int count) {
    const auto items = std::make_shared<GetNewYearAwardShowParameter>();
    items->FuziList = {{"icon_lantern", count}};
    return items;
  };
  // The second round proves that a toast which has run out starts with its full time again.
  for (int showing = 0; showing < 2; ++showing) {
    GetNewYearAwardControl& toast = Open<GetNewYearAwardControl>(drop(3));
    Loop::RunSeconds(1.5f);
    // This drop comes 1.5 s in, and the toast is gone at 2.1 s. Had the drop restarted the time,
    // the toast would still be up 0.6 s later.
    Open<GetNewYearAwardControl>(drop(5));
    EXPECT_TRUE(toast.IsShow());
    EXPECT_EQ(toast.List.GetItem(0)->AddValueProperty.GetValue(), "+5");
    Loop::RunSeconds(0.6f);
    EXPECT_FALSE(toast.IsShow());
  }
}

TEST_F(TaskScreens, ThePreviewOpensAtTheNextUnlock) {
  struct Case {
    int NextUnlock, Slot, Scroll;
  };
  // The grid has three columns and rows 310 high. Tile 7 is in row 7 / 3 = 2, so the scroll is
  // 620, and the tiles start at 6, which puts it in slot 1. Tile 35 is in row 11, at 3410, but
  // near the end the tiles start a row earlier, at 30, hence slot 5.
  for (const auto [nextUnlock, slot, scroll] : {Case{7, 1, 620}, Case{35, 5, 3410}, Case{32, 2, 3100}}) {
    SetNextUnlock(nextUnlock);
    const FunctionPreviewControl& preview = Open<FunctionPreviewControl>();
    const auto tile = preview.FunctionPreviewItemList.GetItem(slot);
    EXPECT_EQ(tile->ItemIndex, nextUnlock);
    EXPECT_TRUE(tile->BeSelectedProperty && tile->IsLockBGProperty);
    EXPECT_FALSE(preview.FunctionPreviewItemList.GetItem(slot - 1)->IsLockBGProperty);
    EXPECT_EQ(preview.ContentPositionProperty.GetValue().y, scroll);
    UIManager::Instance()->Back();
  }
  // With every row unlocked there is no next one, and the list stays empty.
  SetNextUnlock(SampleFactory::FuncionPreviewFactory.Count());
  EXPECT_EQ(Open<FunctionPreviewControl>().FunctionPreviewItemList.Count(), 0);
}

TEST_F(TaskScreens, SpareTilesWaitOutOfSightUntilTheGridScrolls) {
  // Fourteen rows leave the last line of three short, so there are more tiles than rows to fill
  // from row 9 on.
  SampleFactory::FuncionPreviewFactory.SampleList.resize(14);
  SetNextUnlock(9);
  const FunctionPreviewControl& preview = Open<FunctionPreviewControl>();
  EXPECT_THAT(PlacedRows(preview), ElementsAre(9, 10, 11, 12, 13));

  // Scrolling up must bring parked tiles back into use for the rows above. Row 13 is then the one
  // left unplaced, and no lookup past either end may log an error.
  ScrollToTop(*static_cast<FunctionPreviewView*>(preview.View.Get())->ContentTrans);
  Loop::RunFrames(2);
  EXPECT_THAT(PlacedRows(preview), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
  EXPECT_EQ(m_Log.Errors, 0);
}

}  // namespace
}  // namespace game
