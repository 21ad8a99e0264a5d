/// When an event's monster comes, and the days of its pages.
#include "game/config/progress/activity.h"

#include "game/app/online/server_exchange_manager.h"
#include "game/config/sample_factory.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"

namespace game::JsonClass {

void Activity::Describe(engine::Type<Activity>& type) {
  type.Base<JsonBase>();
  type.Field("Name", &Activity::Name);
  type.Field("SubActivities", &Activity::SubActivities);
  type.Field("Des", &Activity::Des);
  type.Field("Type", &Activity::Type);
  type.Field("NPC", &Activity::NPC);
  type.Field("AwardStr", &Activity::AwardStr);
  type.Field("MaxMonsterCount", &Activity::MaxMonsterCount);
  type.Field("VisibleSid", &Activity::VisibleSid);
  type.Field("PreActivityIcon", &Activity::PreActivityIcon);
  type.Field("ActivityIcon", &Activity::ActivityIcon);
  type.Field("AllShow", &Activity::AllShow);
}

void Activity::Init() {
  SubActivitySids = ToolKit::SplitStringToIntArray(SubActivities);
  VisibleAward = ToolKit::SplitStringToIntArray(VisibleSid);
  ActivityType = static_cast<game::ActivityType>(Type);
}

// Compares calendar days, not elapsed hours: a count from 23:59 is cleared at 00:01. A stamp on
// today's date or later keeps the count.
void Activity::RefreshMonsterCount() {
  if (DateTime::Now().Date() <= ToolKit::GetDateTimeWithoutArea(LastRefreshStamp).Date()) return;
  LastRefreshStamp = ToolKit::GetCurretDayMilliStamp();
  CurrentMonsterCount = 0;
}

// The count is refreshed before it is tested, so that yesterday's full quota does not block today.
// The event's window includes both its ends and is measured against the server's last checked
// time, while the daily count follows DateTime::Now.
std::string Activity::GetActivityNPC(int pveLevel) {
  constexpr int kLevelsPerBlock = 5;
  RefreshMonsterCount();
  const std::int64_t serverTime = ServerExchangeManager::Instance()->LastCheckTime;
  if (CurrentMonsterCount >= MaxMonsterCount || serverTime < StartTime || serverTime > EndTime) return "";

  IsHaveMonster = false;
  const int placeInBlock = pveLevel % kLevelsPerBlock;
  // A level divisible by five closes its block: it gets no monster itself, and it clears the flag
  // for the next block. After a birth on level 12, levels 13 and 14 return the empty text, 15
  // clears the flag and 16 rolls again.
  if (placeInBlock == 0) IsMonsterBorn = false;
  if (placeInBlock == 0 || IsMonsterBorn) return "";

  // The chance rises to a certainty on the last level before the boss.
  CurProbability = 1.0f / (kLevelsPerBlock - placeInBlock);
  // Levels 11 to 14 have the chances 1/4, 1/3, 1/2 and 1. Each is the chance given that the
  // earlier rolls failed, so with even random values the first success is equally likely on all
  // four: for level 12, 3/4 * 1/3 = 1/4.
  IsHaveMonster = Random::Value() <= CurProbability;
  return IsHaveMonster ? NPC : "";
}

// The roll alone uses up nothing; only this call closes the block and adds to the day's count.
// Call it once for each monster that appears, since IsHaveMonster stays set and a second call
// would count again.
void Activity::SetMonsterBorn() {
  if (!IsHaveMonster) return;
  IsMonsterBorn = true;
  ++CurrentMonsterCount;
}

void SubActivity::Describe(engine::Type<SubActivity>& type) {
  type.Base<JsonBase>();
  type.Field("Name", &SubActivity::Name);
  type.Field("Missions", &SubActivity::Missions);
  type.Field("Des", &SubActivity::Des);
  type.Field("SimpleDes", &SubActivity::SimpleDes);
  type.Field("Day", &SubActivity::Day);
  type.Field("EndDay", &SubActivity::EndDay);
  type.Field("ActivitySid", &SubActivity::ActivitySid);
}

void SubActivity::Init() { MissionSids = ToolKit::SplitStringToIntArray(Missions); }

std::shared_ptr<Activity> SubActivity::Activity() const {
  return SampleFactory::ActivitySampleFactory.Get(ActivitySid);
}

// The days are spans of 24 hours from the event's own start, not midnights: with Day 2, an event
// that starts at 10:00 opens this page 48 hours later.
std::int64_t SubActivity::StartTime() const {
  const auto activity = Activity();
  return activity ? activity->StartTime + Day * DateTime::kMillisecondsPerDay : 0;
}

// EndDay counts from the event's end, not from the page's start, so a positive value lets the page
// outlast the event.
std::int64_t SubActivity::EndTime() const {
  const auto activity = Activity();
  return activity ? activity->EndTime + EndDay * DateTime::kMillisecondsPerDay : 0;
}

// Counts full 24-hour spans since the page's own start: 25 hours in, 25 / 24 gives 1, and the day
// is 2.
int SubActivity::CurDay() const {
  const std::int64_t elapsed = ServerExchangeManager::Instance()->LastCheckTime - StartTime();
  return static_cast<int>(elapsed / DateTime::kMillisecondsPerDay) + 1;
}

// Uses the event's own times and ignores Day and EndDay, so the pages of one event show the same
// dates. The year is written once, from the start.
std::string SubActivity::GetOpenDate() const {
  const auto activity = Activity();
  if (!activity) return "";
  const auto monthAndDay = [](DateTime date) {
    return Format("{0}{1}{2}{3}", date.Month(), Localization::Get("Month"), date.Day(), Localization::Get("OneDay"));
  };
  const DateTime start = ToolKit::GetDateTimeWithKind(activity->StartTime);
  const DateTime end = ToolKit::GetDateTimeWithKind(activity->EndTime);
  return Format("{0}{1}{2}-{3}", start.Year(), Localization::Get("Year"), monthAndDay(start), monthAndDay(end));
}

}  // namespace game::JsonClass
