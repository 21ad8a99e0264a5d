/// A timed event and its pages. Times are the server's: universal stamps in milliseconds.
#pragma once

#include <cstdint>

#include "game/config/json_base.h"

namespace game::JsonClass {

class Activity : public Record<Activity> {
 public:
  std::string Name;
  /// Comma list of its pages.
  std::string SubActivities;
  std::string Des;
  int Type = 0;
  /// The wave text of the event's monster.
  std::string NPC;
  /// Drawn when that monster dies.
  std::string AwardStr;
  /// Monsters per day.
  int MaxMonsterCount = 0;
  /// Comma list of the awards that are shown even when they were not drawn, if `AllShow`.
  std::string VisibleSid;
  std::string PreActivityIcon;
  std::string ActivityIcon;
  bool AllShow = false;

  // Not in the table.
  game::ActivityType ActivityType{};
  std::vector<int> SubActivitySids;
  std::vector<int> VisibleAward;
  std::int64_t PreStartTime = 0;
  std::int64_t StartTime = 0;
  std::int64_t EndTime = 0;
  std::int64_t EndShowTime = 0;
  float CurProbability = 0.25f;
  /// The monster has appeared in this block of five levels.
  bool IsMonsterBorn = false;
  /// This level was given the monster.
  bool IsHaveMonster = false;
  int CurrentMonsterCount = 0;
  /// The day of that count, as a local stamp.
  std::int64_t LastRefreshStamp = 0;

  static void Describe(engine::Type<Activity>& type);

  void Init() override;
  /// Rolls for the monster: its wave text, or the empty text. It comes once in each block of five levels.
  std::string GetActivityNPC(int pveLevel);
  void SetMonsterBorn();
  /// Starts the count again on a new day.
  void RefreshMonsterCount();
};

class SubActivity : public Record<SubActivity> {
 public:
  std::string Name;
  /// Comma list of Mission Sids.
  std::string Missions;
  std::string Des;
  std::string SimpleDes;
  /// Days after the event's start, and after its end.
  int Day = 0;
  int EndDay = 0;
  int ActivitySid = 0;

  // Not in the table.
  std::vector<int> MissionSids;

  static void Describe(engine::Type<SubActivity>& type);

  void Init() override;
  std::shared_ptr<JsonClass::Activity> Activity() const;
  // Both 0 without an event.
  std::int64_t StartTime() const;
  std::int64_t EndTime() const;
  /// By the server's clock; the page's first day is 1.
  int CurDay() const;
  /// The event's dates, as the player reads them.
  std::string GetOpenDate() const;
};

}  // namespace game::JsonClass
