// Routine: a main-thread coroutine owned by a Component (Component::startRoutine). It runs to its
// first co_await inside startRoutine, then resumes in the Routines phase of a later frame when its
// wait is over. Take parameters by value, capture nothing in coroutine lambdas, and check your Refs
// again after every co_await: the world may have changed while you waited.
//
//   co_await eng::nextFrame();          // resumes in the next frame's Routines phase
//   co_await eng::waitFrames(n);        // after n frames (n <= 0 acts as 1)
//   co_await eng::waitSeconds(s);       // after s seconds of scaled time; never at time scale 0
//   co_await eng::waitRealSeconds(s);   // after s seconds of unscaled time
//   co_await eng::waitUntil(pred);      // in the first Routines phase where pred() is true
//   T v = co_await task;                // when the Task<T> has completed (see Task.h)
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace eng {

struct Wait {
  enum class Kind : std::uint8_t { None, Frames, Seconds, RealSeconds, Until };
  Kind kind = Kind::None;
  int frames = 0;
  double seconds = 0;
  std::function<bool()> until;
};

struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) noexcept {
    h.promise().wait = std::move(wait);
  }
  void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() { return {Wait{.kind = Wait::Kind::Frames, .frames = 1}}; }
inline WaitAwaiter waitFrames(int n) { return {Wait{.kind = Wait::Kind::Frames, .frames = n < 1 ? 1 : n}}; }
inline WaitAwaiter waitSeconds(double s) { return {Wait{.kind = Wait::Kind::Seconds, .seconds = s}}; }
inline WaitAwaiter waitRealSeconds(double s) { return {Wait{.kind = Wait::Kind::RealSeconds, .seconds = s}}; }
inline WaitAwaiter waitUntil(std::function<bool()> pred) {
  return {Wait{.kind = Wait::Kind::Until, .until = std::move(pred)}};
}

template <class T>
class Task;

class Routine {
 public:
  struct promise_type {  // NOLINT(readability-identifier-naming): the name coroutines require
    Wait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
    // A Task awaited from a routine becomes a polled wait, so a stopped routine never resumes.
    template <class T>
    auto await_transform(Task<T>& task);
    template <class T>
    auto await_transform(Task<T>&& task) {
      return await_transform(task);
    }
    WaitAwaiter await_transform(WaitAwaiter w) { return w; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : m_handle(h) {}
  Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      m_handle = std::exchange(o.m_handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  Handle release() { return std::exchange(m_handle, {}); }
  explicit operator bool() const { return bool(m_handle); }

 private:
  void reset() {
    if (m_handle) m_handle.destroy();
    m_handle = {};
  }
  Handle m_handle;
};

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace eng

#include "engine/core/Task.h"

namespace eng {
template <class T>
auto Routine::promise_type::await_transform(Task<T>& task) {
  struct Awaiter {
    std::shared_ptr<detail::TaskState<T>> state;
    bool await_ready() const { return state->isDone(); }
    void await_suspend(Handle h) {
      auto s = state;
      h.promise().wait = Wait{.kind = Wait::Kind::Until, .until = [s] { return s->isDone(); }};
    }
    T await_resume() { return state->take(); }
  };
  task.state()->markObserved();  // the routine takes the error: not an unobserved one
  return Awaiter{task.state()};
}
}  // namespace eng
