/// The task screen: today's daily tasks, and the present stage of each achievement.
#pragma once

#include "game/ui/screens/home/tasks/mission_row.h"

namespace game {

class MissionControl;

// A row for either list; daily tasks and achievements are shown and followed in the same way.
class MissionBaseItem : public MissionRow {
 public:
  static void Describe(Type<MissionBaseItem>& type);

  // The first award is passed whatever the mission's state, so a claimed row goes on showing it.
  void Refresh(const std::shared_ptr<JsonClass::Mission>& mission) { ShowMission(mission, FirstAwardOf(*mission)); }
  void OnClickGoTo();
};

class MissionView : public ViewOf<MissionView, MissionControl> {
 public:
  Handle<RectTransform> DailyContent;
  Handle<RectTransform> AchieveContent;

  static void Describe(Type<MissionView>& type);
};

class MissionControl : public ControlOf<MissionView> {
 public:
  Collection<MissionBaseItem> TaskMissionList;
  Collection<MissionBaseItem> AchieveMissionList;
  // Set in Refresh from the finished count and the size of TaskMissionList.
  Property<std::string> DailyTaskProgressProperty;
  Property<std::string> AchieveProgressProperty;
  Property<std::string> DailyTaskProperty;
  Property<std::string> AchievementProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<MissionControl>& type);

  void Show(ShowParameter parameter) override;
  void AddListener() override;
  void RemoveListener() override;
  // Runs on each Show and again on E_MissionRefresh, so it must be fit to run repeatedly on filled
  // lists.
  void Refresh();
  void OnClickClose();
};

}  // namespace game
