/// One-shot timers and countdowns on real time, which neither a pause nor the time scale stops.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "game/core/mono_singleton.h"

namespace game {

/// Lives in a shared_ptr. Times are seconds; `StartTime` and `EndTime` count from start-up.
class TimeEvent : public Object {
 public:
  float AllTime = 0;
  double StartTime = 0;
  double EndTime = 0;  ///< 0 until started.
  Callback<void()> TimeOverAction;
  Callback<void(TimeEvent&)> TimeOverActionWithParm;

  /// Starts a countdown that has `timer` of its `alltime` seconds left.
  virtual std::shared_ptr<TimeEvent> InitEvent(int timer, int alltime);
  void Startup();

  float RemainTime();
  /// Takes effect at the next `Startup`.
  void SetRemainTime(float seconds) { mRemainTime = seconds; }
  float PassedTime() { return AllTime - RemainTime(); }
  /// From 0 to 1; the second form as it stood `deltaTime` ago.
  float GetPercent();
  float GetPercent(float deltaTime) const;
  bool IsOver();

 private:
  bool HasProgress() const { return EndTime != 0 && StartTime != 0; }

  float mRemainTime = 0;
};

class DelayEvent : public TimeEvent {
 public:
  int m_cacheInt = 0;  ///< The caller's own.
};

/// Looks at its timers ten times a second, on the main thread.
class TimeEventManager : public MonoSingleton<TimeEventManager> {
 public:
  /// `DelayAction(3, {this, &Foo::Bar})` or `DelayAction(3, {this, [this] { ... }})`. Never calls at once.
  static std::shared_ptr<DelayEvent> DelayAction(float delaySec, Callback<void()> action);
  static void DelayAction(float delaySec, int cacheInt, Callback<void(TimeEvent&)> action);

  void AddTimeEvent(std::shared_ptr<TimeEvent> event);
  /// Harmless for null, or for a timer that has fired.
  void RemoveTimeEvent(const std::shared_ptr<TimeEvent>& event);
  void Release() override;

 private:
  void Init() override;
  Routine Timer();
  void RunPass();

  std::recursive_mutex m_Lock;  ///< Callbacks add and remove timers in the middle of a pass.
  std::vector<std::shared_ptr<TimeEvent>> mEvents;
};

}  // namespace game
