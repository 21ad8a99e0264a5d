/*
 * Shows the daily tasks and the achievements in two lists, each with a progress text. Show first
 * brings the daily tasks up to date if the day has changed, then fills both lists and scrolls them
 * to the top. E_MissionRefresh leads to the same Refresh while the control is listening, without
 * scrolling. A row's go-to button closes the screen before the mission takes over.
 */
#include "game/ui/screens/home/tasks/mission.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "game/config/progress/mission.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/services/mission_manager.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/view_motions.h"

namespace game {
namespace {

const Registered<MissionBaseItem, MissionView, MissionControl> kTypes;

}  // namespace

void MissionBaseItem::Describe(Type<MissionBaseItem>& type) {
  type.Base<MissionRow>();
  type.Method("OnClickGoTo", &MissionBaseItem::OnClickGoTo);
}

void MissionBaseItem::OnClickGoTo() {
  UIManager::Instance()->Back();
  // The broadcast goes out between closing the screen and Goto, so its listeners have been told
  // before the mission navigates.
  Messenger::Broadcast(EGameEvent::E_OpenMoreWonder, false);
  Mission->Goto();
}

void MissionView::Describe(Type<MissionView>& type) {
  type.Base<UIBaseView>();
  type.Field("DailyContent", &MissionView::DailyContent);
  type.Field("AchieveContent", &MissionView::AchieveContent);
}

void MissionControl::Describe(Type<MissionControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("TaskMissionList", &MissionControl::TaskMissionList);
  type.Field("AchieveMissionList", &MissionControl::AchieveMissionList);
  type.Field("DailyTaskProgressProperty", &MissionControl::DailyTaskProgressProperty);
  type.Field("AchieveProgressProperty", &MissionControl::AchieveProgressProperty);
  type.Field("DailyTaskProperty", &MissionControl::DailyTaskProperty);
  type.Field("AchievementProperty", &MissionControl::AchievementProperty);
  type.Method("OnClickClose", &MissionControl::OnClickClose);
}

void MissionControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(std::move(parameter));
  Player::Instance()->SavePlayerData(true);
  // This must precede Refresh, or the lists and the finished count would be built from the
  // previous day's missions.
  if (ToolKit::CheckIsOtherDay()) {
    ToolKit::OtherDayRefresh();
    MissionManager::Instance()->InitTaskMissions(MissionType::Daily);
  }
  Refresh();
  ScrollToTop(*m_View->DailyContent);
  ScrollToTop(*m_View->AchieveContent);
}

void MissionControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_MissionRefresh, this, &MissionControl::Refresh);
}

void MissionControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_MissionRefresh, this, &MissionControl::Refresh);
}

void MissionControl::Refresh() {
  const MissionManager& missions = *MissionManager::Instance();
  // The comparison relies on the order of the enum: each state above NotFinish counts, so a task
  // stays in the total after its award is claimed.
  const auto isFinished = [](const auto& task) { return task->MissionState() > MissionFinishType::NotFinish; };
  const int finished = std::ranges::count_if(missions.TodayMissions, isFinished);
  Refill(TaskMissionList, missions.TodayMissions, &MissionBaseItem::Refresh);
  // The total is the size of the list, so the refill has to come first. Two finished tasks out of
  // five pass 2 and 5.
  DailyTaskProgressProperty = Localization::Format("DailyTaskProgress", finished, TaskMissionList.Count());

  Refill(AchieveMissionList, missions.AchieveMissions, &MissionBaseItem::Refresh);
  // Both numbers come from the manager's own counters and not from the rows.
  AchieveProgressProperty =
      Localization::Format("AchieveProgress", missions.FinishAchieveMission, missions.TotalAchieveMission);
}

void MissionControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game
