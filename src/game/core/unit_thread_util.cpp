/// Carries work from other threads to the main thread.
#include "game/core/unit_thread_util.h"

#include <mutex>
#include <semaphore>
#include <thread>
#include <utility>
#include <vector>

namespace game {
namespace {

using Action = UnitThreadUtil::Action;

const Registered<UnitThreadUtil> kTypes;
// Taken during static initialisation, which runs on the thread that starts the program.
const std::thread::id kMainThread = std::this_thread::get_id();

/// Apart from the dispatcher, so that other threads never touch the scene or the engine's clock.
class Mailbox {
 public:
  void SetTime(double now) {
    const std::lock_guard lock(m_Lock);
    m_Now = now;
  }

  void Post(Action action, float delay) {
    const std::lock_guard lock(m_Lock);
    if (delay == 0) {
      _actions.push_back(std::move(action));
    } else {
      // The due time is fixed at posting: with the clock at 10 and a delay of 2.5, the action
      // waits for the first frame at 12.5 or later.
      _delayed.push_back({m_Now + delay, std::move(action)});
    }
  }

  std::vector<Action> TakeActions() {
    const std::lock_guard lock(m_Lock);
    // The batch leaves under the lock but runs outside it, so an action may queue another without
    // a deadlock. One queued that way without a delay waits for the next frame.
    return std::exchange(_actions, {});
  }

  std::vector<Action> TakeDue() {
    const std::lock_guard lock(m_Lock);
    const auto isDue = [this](const DelayedQueueItem& item) { return item.time <= m_Now; };
    std::vector<Action> due;
    for (DelayedQueueItem& item : _delayed) {
      if (isDue(item)) due.push_back(std::move(item.action));
    }
    // The second pass finds the same items, because moving an action out leaves its time untouched
    // and the lock keeps `m_Now` still.
    std::erase_if(_delayed, isDue);
    return due;
  }

 private:
  struct DelayedQueueItem {
    double time;
    Action action;
  };

  std::mutex m_Lock;
  double m_Now = 0;
  std::vector<Action> _actions;
  std::vector<DelayedQueueItem> _delayed;
};

Mailbox& TheMailbox() {
  static Mailbox& mailbox = *new Mailbox;  // Never freed: a worker may outlive main().
  return mailbox;
}

void PrepareOnMainThread() {
  // Other threads skip this, so their delays count from the time the main thread last stored.
  if (std::this_thread::get_id() == kMainThread) UnitThreadUtil::Initialize();
}

}  // namespace

void UnitThreadUtil::Initialize() {
  // `OnCreated` sets `_current`, so a second call adds no second dispatcher.
  if (!_current) SceneObject::Create("MainThreadQueue")->AddComponent<UnitThreadUtil>();
  TheMailbox().SetTime(Time::Now());
}

UnitThreadUtil* UnitThreadUtil::Current() {
  Initialize();
  return _current;
}

void UnitThreadUtil::QueueOnMainThread(Action action, float time) {
  PrepareOnMainThread();
  TheMailbox().Post(std::move(action), time);
}

void UnitThreadUtil::RunAsync(Action action) {
  static std::counting_semaphore<MaxThreads> freeWorkers(MaxThreads);
  PrepareOnMainThread();
  // Blocks the caller, the main thread included: with eight actions running, a ninth call waits
  // here until one ends.
  freeWorkers.acquire();
  std::thread([action = std::move(action)] {
    // An exception must not leave the thread function, as that would end the program; the slot is
    // freed after the action, even a failed one.
    Guarded(action);
    freeWorkers.release();
  }).detach();
}

void UnitThreadUtil::OnDisabled() {
  if (_current == this) _current = nullptr;
}

void UnitThreadUtil::OnUpdate() {
  Mailbox& mailbox = TheMailbox();
  // The clock moves first, so that delayed actions are judged by this frame's time.
  mailbox.SetTime(Time::Now());
  for (const Action& action : mailbox.TakeActions()) action();
  for (const Action& action : mailbox.TakeDue()) action();
}

}  // namespace game
