/// The daily tasks, the achievements and the main tasks: their lists, and the counting of their progress.
#pragma once

#include <memory>
#include <vector>

#include "game/config/records_fwd.h"
#include "game/core/mono_singleton.h"

namespace game {

class MissionManager : public MonoSingleton<MissionManager> {
 public:
  using MissionList = std::vector<std::shared_ptr<JsonClass::Mission>>;

  /// The link that each achievement's chain shows, and the head of each chain.
  MissionList AchieveMissions;
  MissionList FirstMissions;
  MissionList TodayMissions;
  MissionList MainTaskMissions;
  /// Whether a target is counted for the achievements, the daily tasks and the main tasks.
  OrderedMap<MissionTargetType, bool> CountSwitchDic;
  OrderedMap<MissionTargetType, bool> TaskCountSwitchDic;
  OrderedMap<MissionTargetType, bool> MainTaskCountSwitchDic;
  /// Seconds between looks at the date.
  int DeltaTime = 1;
  int TotalAchieveMission = 0;
  int FinishAchieveMission = 0;
  /// The mission whose advert is being watched.
  std::shared_ptr<JsonClass::Mission> CurADMission;
  /// A main task was first activated in this run.
  bool FirstInit = false;

  /// How the game reports progress: these broadcast the count if any list wants it. `type` is what a mission filters
  /// on.
  static void Report(MissionTargetType targetType, int num);
  static void Report(MissionTargetType targetType, int type, int num);

  /// Builds the lists whose function is open, once the player has started. It may be called again.
  void InitAll();
  void InitTaskMissions(MissionType type);
  void InitAchieveMissions();
  void RefreshMissions();
  void FinishPlayerUnlockTurretMission();

  void SetMissionCountSwitch(MissionTargetType targetType, MissionType source, bool isActive);
  bool CheckMissionCountOpen(MissionTargetType targetType) const;
  void MissionCountChange(MissionTargetType targetType, int num) { MissionChange(targetType, num, 0); }
  void MissionCountChange(MissionTargetType targetType, int type, int num) { MissionChange(targetType, num, type); }
  void MissionChange(MissionTargetType targetType, int num, int type);
  void MissionCountPlus(JsonClass::Mission& mission, int num, int type);
  void MissionFinish(JsonClass::Mission& mission);
  /// The server says that this mission's award has been taken.
  void SetTrueMissionState(int sid);

  /// A daily task or a shown achievement waits to be claimed.
  bool CheckFinishMission() const;
  bool IsAllMainTaskFinish() const;
  /// The orders of the lists: negative when `a` comes first.
  static int Compare(const JsonClass::Mission& a, const JsonClass::Mission& b);
  static int MainTaskCompare(const JsonClass::Mission& a, const JsonClass::Mission& b);

 private:
  void Init() override;
  void RefreshChain(JsonClass::Mission& head);
  Routine WatchForNewDay();

  RoutineHandle m_DayWatch;
};

}  // namespace game
