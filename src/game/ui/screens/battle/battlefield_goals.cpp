/// What the battle screen gives the player to look forward to: the next unlock, the main task and the new-year event.
#include <limits>

#include "game/app/online/server_exchange_manager.h"
#include "game/config/records.h"
#include "game/core/text/localization.h"
#include "game/core/text/text_define.h"
#include "game/core/tool_kit.h"
#include "game/player/awards/award_base.h"
#include "game/player/services/activity_manager.h"
#include "game/player/services/mission_manager.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/view_manager.h"
#include "game/ui/screens/battle/battlefield.h"
#include "game/ui/screens/home/chip_look.h"
#include "game/ui/screens/home/tasks/function_preview.h"
#include "game/ui/screens/home/tasks/mission_row.h"

namespace game {
namespace {

/// Null when every award has been taken.
const JsonClass::Mission* CurrentMainTask() {
  // Tasks are tried in list order, and the first one whose award has not been taken decides the
  // result. The pointer returned still belongs to MissionManager's list.
  const auto& tasks = MissionManager::Instance()->MainTaskMissions;
  for (const auto& task : tasks) {
    if (task->MissionState() == MissionFinishType::GotAward) continue;
    return task->MissionState() == MissionFinishType::GotADAward ? tasks.front().get() : task.get();
  }
  return nullptr;
}

// The manager is dereferenced unchecked, so it must be registered before the activity code here
// runs.
ActivityManager& Activities() { return *GeneralManager::GetManager<ActivityManager>(); }

/// In its largest whole unit; empty under a minute.
std::string RoughDuration(std::int64_t milliseconds) {
  // Must stay ordered from longest to shortest: the loop stops at the first unit that goes into
  // the span, so putting Minute first would show a day as 1440 minutes.
  constexpr std::pair<std::int64_t, const char*> kUnits[] = {{DateTime::kMillisecondsPerDay, "Day"},
                                                             {DateTime::kMillisecondsPerHour, "Hour"},
                                                             {DateTime::kMillisecondsPerMinute, "Minute"}};
  for (const auto& [length, key] : kUnits) {
    // Integer division drops the remainder, and a zero count moves on to the next unit. For
    // 5,400,000 ms (90 minutes) the day count is 0 and the hour count is 1, so the result is "1"
    // plus the text for Hour.
    if (const std::int64_t count = milliseconds / length) return std::to_string(count) + Localization::Get(key);
  }
  return {};
}

// True at the first mission that is finished or can be reissued. An id with no mission behind it
// ends the scan, so ids after it are not looked at.
bool HasAwardToClaim(const JsonClass::SubActivity& page) {
  for (const int sid : page.MissionSids) {
    const auto mission = SampleFactory::MissionSampleFactory.Get(sid);
    if (!mission) break;
    // The state is taken for the page's own current day, whereas main tasks are judged by
    // MissionState().
    const MissionFinishType state = mission->GetFinishType(page.CurDay());
    if (state == MissionFinishType::Finish || state == MissionFinishType::Reissue) return true;
  }
  return false;
}

}  // namespace

/// A box is announced only when nothing else is left, but it lends its wording to whatever follows it.
void BattlefieldControl::RefreshFunction() {
  // Remembers the first box that passes the preview check while the loop goes on looking for
  // something else to announce.
  const JsonClass::FunctionPreview* box = nullptr;
  for (const auto& function : SampleFactory::FuncionPreviewFactory) {
    if (!ViewManager::Instance()->CanPreviewNextUnLocked(*function)) continue;
    // The first entry that is not a box wins and ends the search. The second argument only drops
    // the unlock verb: with a box listed ahead of a skill, the skill is shown without the verb;
    // with the skill first, it is shown with it.
    if (!AnnouncesBox(*function)) return FunctionRefresh(*function, box != nullptr);
    if (!box) box = function.get();
  }
  if (box) {
    FunctionRefresh(*box, true);
    ViewManager::Instance()->IsBoxLocked = true;
  } else {
    // Reached only when no entry passed the preview check. The text and icon keep their last
    // values, so the template has to rely on this flag.
    IsClosedFunctionProperty = true;
  }
}

// Builds the text as level, verb and name, each localized on its own. For a box the verb is left
// empty.
void BattlefieldControl::FunctionRefresh(const JsonClass::FunctionPreview& function, bool isBox) {
  const std::string verb = isBox ? "" : Localization::Get(TextDefine::Unlock);
  FunctionTextProperty = Localization::Get(function.Level) + verb + Localization::Get(function.Name);
  FunctionIconProperty = function.Icon;

  FunctionPreviewItem::ShowKind(*this, static_cast<PreviewType>(function.Type));

  ViewManager& views = *ViewManager::Instance();
  // The exchange reads and clears the request in one step, so m_InitBeSelected is set once for
  // each request and not on every later refresh.
  if (std::exchange(views.RefereshNextUnLock, false)) views.m_InitBeSelected = true;
}

void BattlefieldControl::SetFoldingBarActive() {
  // Has to come before the refresh: RefreshMainTask ends in RefreshUnlock, which hides the bar
  // again when every main task is finished.
  m_View->FoldingBar->SetActive(true);
  RefreshMainTask();  // A saved game's tasks were announced before this screen was made.
}

void BattlefieldControl::RefreshMainTask() {
  // With no task left the old texts stay in place, while RefreshUnlock still runs and can hide the
  // bar.
  if (const JsonClass::Mission* task = CurrentMainTask()) ShowMainTask(*task);
  RefreshUnlock();
}

/// A coin award is worth some seconds of income, so its count moves with the income.
void BattlefieldControl::RefreshMainTaskAward() {
  if (const JsonClass::Mission* task = CurrentMainTask()) ShowMainTaskAward(*task);
}

void BattlefieldControl::ShowMainTask(const JsonClass::Mission& task) {
  MainTaskDesProperty = TextDefine::GetMissionDes(task);
  MainTaskProgressProperty = Format("{0}/{1}", task.Param, task.NeedNum);
  // Only the Finish state counts as finished here. The arrow colour below reads this property
  // back, so it must be assigned first.
  MainTaskFinishProperty = task.MissionState() == MissionFinishType::Finish;
  ArrowColorProperty = MainTaskFinishProperty ? "#5C5C5C" : kOpenTaskArrow;
  ShowMainTaskAward(task);
}

void BattlefieldControl::ShowMainTaskAward(const JsonClass::Mission& task) {
  // A task without a next award leaves the previous award on display.
  const std::optional<AwardBase> award = NextAwardOf(task);
  if (!award) return;
  MainTaskAwardProperty = "X" + award->CountStr;
  MainTaskAwardIconProperty = award->IconPath;
  AwardIconTypeProperty = static_cast<int>(award->Type);
  // True when the award is a hero chip, so bindings must go by this value and not by the name.
  NotHeroProperty = award->Type == AwardType::HeroChip;

  // Only skill chips have a background of their own. For other awards, or when no colour is found,
  // SkillBgProperty keeps its last value.
  if (award->Type != AwardType::SkillChip) return;
  if (const auto color = SkillColorOfChip(award->Sid)) SkillBgProperty = *color;
}

void BattlefieldControl::RefreshActivity() {
  if (!GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::Activity)) return;
  Activities().CheckBigPresentGot();
  const auto event = Activities().GetActivityByType(ActivityType::NewYear);
  HaveNewYearActivityProperty = event && Activities().IsBeforeLastEndDay(ActivityType::NewYear);

  // With no event the start lies at the largest possible time, so the comparison below gives "not
  // started" without a separate case.
  const std::int64_t start = event ? event->StartTime : std::numeric_limits<std::int64_t>::max();
  const std::int64_t now = ServerExchangeManager::Instance()->LastCheckTime;
  // When start and now are equal the flag keeps its earlier value. Otherwise it is true only for a
  // start in the past, which also means an event was found, and that is why the branch below uses
  // event unchecked.
  if (start != now) ActivityStartProperty = start < now;
  if (ActivityStartProperty) {
    ShowActivityTimeLeft();
    NewYearActivityIconProperty = event->ActivityIcon;
    HasAwardProperty = CheckMissionAward();
  } else if (event && start > now) {
    // Before the opening, the tip names the month and day on which it starts: an opening on 1
    // February passes 2 and 1.
    const DateTime opening = ToolKit::GetDateTimeWithKind(start);
    NewYearActivityIconProperty = event->PreActivityIcon;
    NewYearIconPreTipProperty = Localization::Format("Tip_NewYearIconPreTip", opening.Month(), opening.Day());
  }
}

void BattlefieldControl::ShowActivityTimeLeft() {
  // Both times go through the same conversion before they are subtracted, so their difference does
  // not depend on the time zone it applies.
  const DateTime end = ToolKit::GetDateTimeWithKind(Activities().FindFinalEndDay(ActivityType::NewYear));
  const DateTime now = ToolKit::GetDateTimeWithKind(ServerExchangeManager::Instance()->LastCheckTime);
  const std::string left = RoughDuration(end - now);
  // In the last minute the duration is empty, and the previous tip is left standing instead of one
  // with a gap in it.
  if (!left.empty()) NewYearIconTipProperty = Localization::Format("Tip_NewYearIconTip", left);
}

bool BattlefieldControl::CheckMissionAward() {
  const auto event = Activities().GetActivityByType(ActivityType::NewYear);
  if (!event) return false;
  // Pages are checked in the event's order until one has something to claim. An id without a page
  // ends the check with false.
  for (const int sid : event->SubActivitySids) {
    const auto page = SampleFactory::SubActivitySampleFactory.Get(sid);
    if (!page) return false;
    if (HasAwardToClaim(*page)) return true;
  }
  return false;
}

}  // namespace game
