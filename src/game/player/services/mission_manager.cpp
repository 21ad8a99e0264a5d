/*
 * Builds the mission lists, counts progress and moves missions from state to state. Progress
 * enters through Report, which broadcasts only if a list has switched that target on; the
 * listeners added in Init pass it to MissionChange, which updates every matching mission. A
 * mission that reaches its number is marked as finished, the lists are rebuilt and sorted, and the
 * finish is itself reported, so it can advance other missions. Achievements form chains, linked in
 * InitAchieveMissions and walked again at each refresh.
 */
#include "game/player/services/mission_manager.h"

#include <algorithm>

#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/tool_kit.h"
#include "game/player/player.h"
#include "game/player/saturate.h"
#include "game/tutorial/guide_behaviour.h"

namespace game {
namespace {

using JsonClass::Mission;
using enum MissionFinishType;

const Registered<MissionManager> kTypes;

// This and IsClaimed rest on the order of the enum. Finish is neither under way nor claimed: it
// waits for the player.
bool IsUnderWay(const Mission& mission) { return mission.MissionState() <= NotFinish; }
bool IsClaimed(const Mission& mission) { return mission.MissionState() > Finish; }

/// A chain shows its first link that is still to be claimed, or at last the end of a chain of several.
bool IsShownLink(const Mission& link) {
  // In a chain of A claimed, B under way and C, only B shows: A has a successor, and C waits for
  // B. Once all are claimed, C stays as the end of the chain, while a claimed achievement without
  // a chain disappears.
  if (IsClaimed(link)) return link.Last && !link.Next && link.MissionState() == GotAward;
  return !link.Last || IsClaimed(*link.Last);
}

int CompareNumbers(auto a, auto b) { return (a > b) - (a < b); }

void Sort(MissionManager::MissionList& missions, int (*compare)(const Mission&, const Mission&)) {
  std::ranges::stable_sort(missions, [compare](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
}

/// The mission's count after a report; nothing when the report is not about it.
std::optional<int> CountAfter(const Mission& mission, int number, int parameter) {
  using enum MissionTargetType;
  // An empty filter accepts any parameter.
  const bool passesFilter = mission.NeedType.empty() || std::ranges::count(mission.NeedType, parameter) > 0;
  const auto onlyIf = [](bool counts, int count) { return counts ? std::optional(count) : std::nullopt; };
  const int sum = SaturatedSum(mission.Param, number);
  switch (mission.MissionTarget()) {
    // Level targets replace the count with the level reported, where kills and the like add to it.
    case ReachLevel:
    case BaseUpgrade:
      return number;
    case LevelCount: {
      // The starting level counts as one: from InitLevel 5, level 7 gives 7 + 1 - 5 = 3. Level 3
      // gives -1, which leaves the count alone. The sum is made in 64 bits so that it cannot
      // overflow before it is clamped.
      const int sinceStart = Saturate(std::int64_t{number} + 1 - mission.InitLevel);
      return onlyIf(sinceStart >= 0, sinceStart);
    }
    case KindMonsterKill:
    case MonsterKill:
    case BoxOpenCount:
      return onlyIf(passesFilter, sum);
    case SkillReachLevel:
    case HeroReachLevel:
    case TalentReachLevel:
    case TurretReachLevel:
      return onlyIf(passesFilter, number);
    case OtherTaskFinish:
      // The parameter is the Type of the mission that has just finished, as sent by MissionFinish.
      return onlyIf(parameter == mission.Type, sum);
    case UnlockTurret:
      return onlyIf(passesFilter, 1);
    default:
      // The remaining targets simply add up, provided that they lie between ReachLevel and
      // UnlockTurret in the enum. A target added outside that range would not count.
      return onlyIf(ReachLevel <= mission.MissionTarget() && mission.MissionTarget() <= UnlockTurret, sum);
  }
}

}  // namespace

void MissionManager::Report(MissionTargetType targetType, int num) {
  if (!Instance()->CheckMissionCountOpen(targetType)) return;
  Messenger::Broadcast(EGameEvent::E_MissionCountChange, targetType, num);
}

void MissionManager::Report(MissionTargetType targetType, int type, int num) {
  if (!Instance()->CheckMissionCountOpen(targetType)) return;
  Messenger::Broadcast(EGameEvent::E_MissionCountChange2, targetType, type, num);
}

// The listeners go in before InitAll, because building the main tasks can already broadcast turret
// counts that must be heard here.
void MissionManager::Init() {
  Messenger::AddListener(EGameEvent::E_OpenMissionCount, this, &MissionManager::SetMissionCountSwitch);
  Messenger::AddListener(EGameEvent::E_MissionCountChange, this,
                         [this](MissionTargetType target, int num) { MissionCountChange(target, num); });
  Messenger::AddListener(EGameEvent::E_MissionCountChange2, this, [this](MissionTargetType target, int type, int num) {
    MissionCountChange(target, type, num);
  });
  Messenger::AddListener(EGameEvent::E_RefreshMissions, this, &MissionManager::RefreshMissions);
  InitAll();
}

void MissionManager::InitAll() {
  if (!Player::Instance()->InitOver()) return;
  if (GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::Mission)) {
    InitTaskMissions(MissionType::Daily);
    InitAchieveMissions();
    // InitAll may run again, and this check keeps a second watcher from starting.
    if (!m_DayWatch.IsRunning()) m_DayWatch = Start(WatchForNewDay());
  }
  if (GuideBehaviour::CheckFunctionUnlocked(FunctionEnum::MainTask)) InitTaskMissions(MissionType::Main);
  RefreshMissions();
}

Routine MissionManager::WatchForNewDay() {
  for (;;) {
    co_await Seconds(DeltaTime);
    if (!ToolKit::CheckIsOtherDay()) continue;
    ToolKit::OtherDayRefresh();
    InitTaskMissions(MissionType::Daily);
  }
}

void MissionManager::InitTaskMissions(MissionType type) {
  MissionList missions;
  for (const auto& mission : SampleFactory::MissionSampleFactory) {
    if (mission->MissionType != type) continue;
    missions.push_back(mission);
    if (mission->MissionState() == NotActive) {
      mission->SetMissionState(NotFinish);
      FirstInit |= type == MissionType::Main;
    }
    if (mission->MissionState() == NotFinish) SetMissionCountSwitch(mission->MissionTarget(), type, true);
  }
  (type == MissionType::Main ? MainTaskMissions : TodayMissions) = std::move(missions);
  // The new list must be in place first, since the broadcasts lead back to MissionChange, which
  // searches the lists.
  if (FirstInit) FinishPlayerUnlockTurretMission();
}

// Each record names only its predecessor, so the forward links are set here. A mission without a
// predecessor heads a chain.
void MissionManager::InitAchieveMissions() {
  TotalAchieveMission = 0;
  FirstMissions.clear();
  for (const auto& mission : SampleFactory::MissionSampleFactory) {
    if (mission->MissionType != MissionType::Achievement) continue;
    ++TotalAchieveMission;
    if (mission->Last) {
      mission->Last->Next = mission.get();
    } else {
      FirstMissions.push_back(mission);
    }
  }
}

void MissionManager::RefreshMissions() {
  AchieveMissions.clear();
  FinishAchieveMission = 0;
  for (const auto& head : FirstMissions) RefreshChain(*head);
  Sort(AchieveMissions, &Compare);
  Sort(TodayMissions, &Compare);
  Sort(MainTaskMissions, &MainTaskCompare);
  Messenger::Broadcast(EGameEvent::E_MissionRefresh);
}

void MissionManager::RefreshChain(Mission& head) {
  int stage = 0;
  for (Mission* link = &head; link; link = link->Next) {
    link->MissionStage = ++stage;
    // Every link is activated, not just the shown one, so later links gather progress while an
    // earlier one is still open.
    if (link->MissionState() == NotActive) link->SetMissionState(NotFinish);
    if (IsUnderWay(*link)) {
      SetMissionCountSwitch(link->MissionTarget(), MissionType::Achievement, true);
    } else {
      ++FinishAchieveMission;
    }
    if (IsShownLink(*link)) AchieveMissions.push_back(Share(link));
  }
}

// Replays the turrets unlocked before the tasks became active, which would otherwise go uncounted.
// It broadcasts directly, without the switch check that Report makes.
void MissionManager::FinishPlayerUnlockTurretMission() {
  for (const auto& [position, turret] : Require(Player::Instance()->CurretPlayerBase, "the base").TurretDic) {
    if (!turret->IsUnlocked()) continue;
    Messenger::Broadcast(EGameEvent::E_MissionCountChange2, MissionTargetType::UnlockTurret, turret->Sid, 1);
  }
}

// Each source keeps its own switch, so closing a target for one kind of mission leaves it open for
// the others.
void MissionManager::SetMissionCountSwitch(MissionTargetType targetType, MissionType source, bool isActive) {
  if (source == MissionType::Main) MainTaskCountSwitchDic.Set(targetType, isActive);
  if (source == MissionType::Achievement) CountSwitchDic.Set(targetType, isActive);
  if (source == MissionType::Daily) TaskCountSwitchDic.Set(targetType, isActive);
}

bool MissionManager::CheckMissionCountOpen(MissionTargetType targetType) const {
  return CountSwitchDic.ValueOr(targetType) || TaskCountSwitchDic.ValueOr(targetType) ||
         MainTaskCountSwitchDic.ValueOr(targetType);
}

void MissionManager::MissionChange(MissionTargetType targetType, int num, int type) {
  // Gathered first, as finishing a mission rebuilds and sorts the lists.
  std::vector<Mission*> counting;
  const auto gather = [&](Mission* mission) {
    // A finished link that has a successor still counts on. MissionFinish ignores it if it reaches
    // its number again.
    const bool counts = mission->MissionTarget() == targetType && (IsUnderWay(*mission) || mission->Next);
    // The check for duplicates lets one report count once per mission.
    if (counts && std::ranges::count(counting, mission) == 0) counting.push_back(mission);
  };
  for (const auto& task : MainTaskMissions) gather(task.get());
  for (const auto& task : TodayMissions) gather(task.get());
  for (const auto& shown : AchieveMissions) {
    for (Mission* link = shown.get(); link; link = link->Next) gather(link);
  }
  for (Mission* mission : counting) MissionCountPlus(*mission, num, type);
}

void MissionManager::MissionCountPlus(Mission& mission, int num, int type) {
  const std::optional<int> count = CountAfter(mission, num, type);
  if (count) {
    mission.Param = *count;
    Messenger::Broadcast(EGameEvent::E_MissionRefresh);
  }
  // LevelCount is judged even when the report left its count unchanged.
  const bool isJudged = count || mission.MissionTarget() == MissionTargetType::LevelCount;
  if (isJudged && mission.Param >= mission.NeedNum) MissionFinish(mission);
}

void MissionManager::MissionFinish(Mission& mission) {
  // Without this check a claimed mission would fall back to Finish and could be claimed again. It
  // also ends the recursion through OtherTaskFinish, as each mission passes here only while under
  // way.
  if (!IsUnderWay(mission)) return;
  mission.SetMissionState(Finish);
  RefreshMissions();
  Report(MissionTargetType::OtherTaskFinish, mission.Type, 1);
}

void MissionManager::SetTrueMissionState(int sid) {
  const auto mission = SampleFactory::MissionSampleFactory.Get(sid);
  if (!mission) return;
  mission->Param = mission->NeedNum;
  mission->SetMissionState(GotAward);
  // Main tasks go on to GotADAward, the one state that IsAllMainTaskFinish accepts as done.
  if (mission->MissionType == MissionType::Main) mission->SetMissionState(GotADAward);
  RefreshMissions();
}

bool MissionManager::CheckFinishMission() const {
  return std::ranges::count(TodayMissions, Finish, &Mission::MissionState) > 0 ||
         std::ranges::count(AchieveMissions, Finish, &Mission::MissionState) > 0;
}

bool MissionManager::IsAllMainTaskFinish() const {
  const auto done = std::ranges::count(MainTaskMissions, GotADAward, &Mission::MissionState);
  // An empty list is not a finished one.
  return done > 0 && done == std::ssize(MainTaskMissions);
}

int MissionManager::Compare(const Mission& a, const Mission& b) {
  // False sorts before true, so missions waiting to be claimed come first and the rest follow in
  // the order of the enum.
  const auto key = [](const Mission& m) { return std::pair(m.MissionState() != Finish, m.MissionState()); };
  return CompareNumbers(key(a), key(b));
}

int MissionManager::MainTaskCompare(const Mission& a, const Mission& b) {
  const auto key = [](const Mission& mission) {
    const MissionFinishType state = mission.MissionState();
    const bool hasAwardLeft = state == Finish || state == GotAward;
    // Tasks with an award left lead the list. Only unfinished ones are ordered by Sid; other ties
    // keep their previous order through the stable sort.
    return std::tuple(!hasAwardLeft, state, state == NotFinish ? mission.Sid : 0);
  };
  return CompareNumbers(key(a), key(b));
}

}  // namespace game
