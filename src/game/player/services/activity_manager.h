/// The timed events that the server says are running.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/config/records_fwd.h"
#include "game/core/general_manager.h"

namespace game {

class ActivityManager : public IManager {
 public:
  /// Activity Sids.
  std::vector<int> CurrentActivities;

  /// Null when none runs, and while the player has yet to unlock events.
  std::shared_ptr<JsonClass::Activity> GetActivityByType(ActivityType type) const;
  bool HaveActivityByType(ActivityType type) const { return GetActivityByType(type) != nullptr; }
  /// Until when it is shown, in universal milliseconds; 0 when none runs.
  std::int64_t FindFinalEndDay(ActivityType type) const;
  bool IsBeforeLastEndDay(ActivityType type) const;

  /// One of the event's monsters has died.
  void GetActivityMonsterAward(int activitySid);
  /// Once a run: a big present that the player already owns becomes diamonds.
  void CheckBigPresentGot();
  static void ReplaceBigPresent(JsonClass::Mission& mission);

 private:
  bool m_HaveCheck = false;
};

}  // namespace game
