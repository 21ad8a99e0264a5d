/// Routines: coroutines that the loop resumes.
///
/// A routine runs at once up to its first wait, may stop itself (the current step still finishes), and ends with its
/// owner. An exception that leaves it is logged. Take parameters by value, and never make a capturing lambda a routine:
/// neither references nor captures outlive the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/base/object.h"

namespace engine {

/// What a routine function returns. Hand it to Component::Start or StartTask, or `co_await` it from another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct Finish : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().Caller;
      }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }

    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Error;
  };

  Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
  ~Routine() {
    if (m_Frame) m_Frame.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    m_Frame.promise().Caller = caller;
    return m_Frame;
  }
  void await_resume() const {
    if (m_Frame.promise().Error) std::rethrow_exception(m_Frame.promise().Error);
  }

 private:
  friend class RoutineRun;
  explicit Routine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}

  std::coroutine_handle<promise_type> m_Frame;
};

/// The base of everything that a routine can wait for. Every wait lasts at least until its next turn in the loop.
class Wait {
 public:
  enum class Kind { Frame, Seconds, RealSeconds, FixedStep, EndOfFrame };

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> frame) const;
  void await_resume() const {}

 protected:
  explicit Wait(Kind kind, float seconds = 0) : m_Kind(kind), m_Seconds(seconds) {}

 private:
  Kind m_Kind;
  float m_Seconds;
};

struct NextFrame : Wait {
  NextFrame() : Wait(Kind::Frame) {}
};
/// Engine time, which stands still while the time scale is 0.
struct Seconds : Wait {
  explicit Seconds(float seconds) : Wait(Kind::Seconds, seconds) {}
};
struct RealSeconds : Wait {
  explicit RealSeconds(float seconds) : Wait(Kind::RealSeconds, seconds) {}
};
struct NextFixedStep : Wait {
  NextFixedStep() : Wait(Kind::FixedStep) {}
};
struct EndOfFrame : Wait {
  EndOfFrame() : Wait(Kind::EndOfFrame) {}
};

class RoutineRun;

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  void Stop();

 private:
  friend class RoutineRun;
  std::weak_ptr<RoutineRun> m_Run;
};

/// Runs a routine until it ends or `owner` is destroyed. Unlike Component::Start it needs no active object and goes on
/// through deactivation, which is what a load or a delayed call wants.
RoutineHandle StartTask(Object* owner, Routine routine);
/// The same, for a routine that belongs to nobody.
RoutineHandle StartTask(Routine routine);

}  // namespace engine
