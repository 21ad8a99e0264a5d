/// One-shot timers and countdowns on real time.
#include "game/core/time_event_manager.h"

#include <algorithm>
#include <limits>

#include "game/player/player.h"

namespace game {
namespace {

// Keeps the started timers in one list, which a routine walks about every 0.1 seconds; a timer
// whose end has passed is taken out and its callbacks run. `Startup` turns the remaining time into
// a fixed end, so nothing is counted down between passes. The list is touched only under the lock.
const Registered<TimeEventManager> kTypes;

// An exception is logged here so that the pass goes on to the other timers. If the first callback
// throws, the second is skipped.
void Fire(TimeEvent& event) {
  try {
    event.TimeOverAction();
    event.TimeOverActionWithParm(event);
  } catch (const std::exception& error) {
    Log::Error("TimeEvent error:\n{0}{1}\n", ShortTypeName(typeid(event)), error.what());
  }
}

}  // namespace

// `InitEvent(30, 120)` starts with 30 seconds left and `GetPercent` at (120 - 30) / 120 = 0.75.
std::shared_ptr<TimeEvent> TimeEvent::InitEvent(int timer, int alltime) {
  mRemainTime = static_cast<float>(timer);
  AllTime = static_cast<float>(alltime);
  Startup();
  return Share(this);
}

void TimeEvent::Startup() {
  StartTime = Time::RealNow();
  // Never 0, which means "not started", even for no delay before the first frame.
  EndTime = std::max(StartTime + mRemainTime, std::numeric_limits<double>::min());
  TimeEventManager::Instance()->AddTimeEvent(Share(this));
}

// Also stores the result, so a later `Startup` runs for what was left at the last reading.
float TimeEvent::RemainTime() { return mRemainTime = static_cast<float>(std::max(0.0, EndTime - Time::RealNow())); }

float TimeEvent::GetPercent() { return HasProgress() ? PassedTime() / AllTime : 0; }

float TimeEvent::GetPercent(float deltaTime) const {
  // With `AllTime` 10, 4 seconds left and a `deltaTime` of 1, 5 remain, which gives 0.5 where the
  // other form gives 0.6.
  const auto remaining = static_cast<float>(std::max(0.0, EndTime - Time::RealNow() + deltaTime));
  return HasProgress() ? (AllTime - remaining) / AllTime : 0;
}

bool TimeEvent::IsOver() {
  if (EndTime == 0 || Time::RealNow() < EndTime) return false;
  mRemainTime = 0;
  return true;
}

// Keep the returned event to cancel it through `RemoveTimeEvent`.
std::shared_ptr<DelayEvent> TimeEventManager::DelayAction(float delaySec, Callback<void()> action) {
  auto event = std::make_shared<DelayEvent>();
  event->SetRemainTime(delaySec);
  event->TimeOverAction = std::move(action);
  event->Startup();
  return event;
}

void TimeEventManager::DelayAction(float delaySec, int cacheInt, Callback<void(TimeEvent&)> action) {
  const auto event = DelayAction(delaySec, nullptr);
  event->m_cacheInt = cacheInt;
  event->TimeOverActionWithParm = std::move(action);
}

void TimeEventManager::AddTimeEvent(std::shared_ptr<TimeEvent> event) {
  const std::lock_guard lock(m_Lock);
  if (event) mEvents.push_back(std::move(event));
}

void TimeEventManager::RemoveTimeEvent(const std::shared_ptr<TimeEvent>& event) {
  const std::lock_guard lock(m_Lock);
  if (const auto found = std::ranges::find(mEvents, event); found != mEvents.end()) mEvents.erase(found);
}

void TimeEventManager::Release() {
  const std::lock_guard lock(m_Lock);
  mEvents.clear();
  StopAllRoutines();
}

void TimeEventManager::Init() { Start(Timer()); }

Routine TimeEventManager::Timer() {
  constexpr float kWaitSeconds = 0.1f;
  for (;;) {
    Guarded([this] { RunPass(); });
    co_await RealSeconds(kWaitSeconds);
  }
}

void TimeEventManager::RunPass() {
  const std::lock_guard lock(m_Lock);
  // The timer that moves into a fired one's place waits for the next pass.
  for (std::size_t i = 0; i < mEvents.size(); ++i) {
    if (!mEvents[i]->IsOver()) continue;
    // This copy keeps the event alive once the list has let go of it.
    const std::shared_ptr<TimeEvent> event = mEvents[i];
    // Erased before the callbacks run, so that one may start the same event again without its new
    // entry being lost.
    mEvents.erase(mEvents.begin() + i);
    Fire(*event);
  }
  Player::Instance()->RefreshPlayerBuffDic();
}

}  // namespace game
