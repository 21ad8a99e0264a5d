/*
 * Keeps the started routines in one list and resumes those whose turn has come. Start runs a
 * routine up to its first wait; the wait calls Suspend, which notes in the current run what to
 * resume and when, and ResumeAll checks these notes at each turn of the loop. Ended runs are
 * dropped from the list there.
 */
#include "engine/scene/routine.h"

#include <vector>

#include "engine/scene/world.h"

namespace engine {

/// A started routine, with the chain of routines that it awaits.
class RoutineRun {
 public:
  // m_Next reads the frame out of m_Routine, so m_Routine must stay declared before it.
  RoutineRun(Object* owner, Routine routine)
      : m_Routine(std::move(routine)), m_Next(m_Routine.m_Frame), m_Owner(owner), m_HasOwner(owner != nullptr) {}

  static RoutineHandle Start(Object* owner, Routine routine) {
    const auto run = std::make_shared<RoutineRun>(owner, std::move(routine));
    run->Resume();
    if (run->IsRunning()) Waiting().push_back(run);
    RoutineHandle handle;
    handle.m_Run = run;
    return handle;
  }

  static void ResumeAll(Wait::Kind turn) {
    auto& waiting = Waiting();
    // The count is taken beforehand, so routines started during this pass wait for a later one.
    // Indexing is needed because their arrival may reallocate the list.
    for (std::size_t i = 0, count = waiting.size(); i < count; ++i) {
      RoutineRun& run = *waiting[i];
      if (run.IsRunning() && run.IsDue(turn)) run.Resume();
    }
    // Freeing a routine runs destructors, which may start others: the list is put in order first.
    std::vector<std::shared_ptr<RoutineRun>> ended;
    for (auto& run : waiting) {
      if (!run->IsRunning()) ended.push_back(std::move(run));
    }
    std::erase(waiting, nullptr);
  }

  static void Suspend(std::coroutine_handle<> frame, Wait::Kind kind, float seconds) {
    RoutineRun& run = *s_Current;
    // When routines await one another, this is the frame that actually waits, so resuming goes
    // straight to it and not to the outermost.
    run.m_Next = frame;
    run.m_Wait = kind;
    run.m_WaitFrame = Time::Frame();
    run.m_WakeTime = (kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + seconds;
  }

  // A destroyed owner and no owner both leave the handle empty; m_HasOwner tells them apart.
  bool IsRunning() const { return !m_Ended && (!m_HasOwner || m_Owner); }
  void Stop() { m_Ended = true; }

 private:
  static std::vector<std::shared_ptr<RoutineRun>>& Waiting() {
    // Never freed, so no routine is destroyed along with the program's static objects.
    static auto& waiting = *new std::vector<std::shared_ptr<RoutineRun>>;
    return waiting;
  }

  bool IsDue(Wait::Kind turn) const {
    if (m_Wait == Wait::Kind::FixedStep || m_Wait == Wait::Kind::EndOfFrame) return turn == m_Wait;
    // Timed waits are checked in the frame turn too. A wait begun in frame 7 before that turn is
    // passed over and first considered in frame 8.
    if (turn != Wait::Kind::Frame || m_WaitFrame == Time::Frame()) return false;
    if (m_Wait == Wait::Kind::Frame) return true;
    constexpr double kRounding = 1e-6;  // Thirty frames of 1/30 s are a second.
    return (m_Wait == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + kRounding >= m_WakeTime;
  }

  void Resume() {
    const KeepAlive owner(m_Owner);
    // A routine may start another while it runs, so the outer run is put back for its own next
    // wait.
    RoutineRun* const outer = std::exchange(s_Current, this);
    m_Next.resume();
    s_Current = outer;
    // Asks the outermost routine: an awaited one that finishes hands control to its caller within
    // the same resume.
    if (!m_Routine.m_Frame.done()) return;
    m_Ended = true;
    // Rethrows the exception that the routine stored, if any, inside the guard.
    Guarded([this] { m_Routine.await_resume(); }, "In a routine");
  }

  static inline RoutineRun* s_Current = nullptr;

  Routine m_Routine;
  std::coroutine_handle<> m_Next;  ///< The innermost of the chain.
  Handle<Object> m_Owner;
  bool m_HasOwner;
  bool m_Ended = false;
  Wait::Kind m_Wait = Wait::Kind::Frame;
  std::int64_t m_WaitFrame = 0;
  double m_WakeTime = 0;
};

void Wait::await_suspend(std::coroutine_handle<> frame) const { RoutineRun::Suspend(frame, m_Kind, m_Seconds); }

bool RoutineHandle::IsRunning() const {
  // The handle holds no ownership, so this is empty once the list has let the run go.
  const auto run = m_Run.lock();
  return run && run->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto run = m_Run.lock()) run->Stop();
}

RoutineHandle StartTask(Object* owner, Routine routine) { return RoutineRun::Start(owner, std::move(routine)); }
RoutineHandle StartTask(Routine routine) { return RoutineRun::Start(nullptr, std::move(routine)); }

void World::ResumeRoutines(Wait::Kind turn) { RoutineRun::ResumeAll(turn); }

}  // namespace engine
