// Task<T>: an awaitable main-thread task with a result. A Task coroutine starts at once and runs to
// its first co_await; an awaiting Task resumes through the main-thread post queue, an awaiting
// Routine in the Routines phase. TaskSource<T> completes a task from any thread (an SDK callback).
// An exception that no one awaits is written to the engine log when the task completes.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

void postToMainThread(std::function<void()> action);  // defined in World.cpp
namespace detail {
void logUnobservedTaskError(std::exception_ptr error);
}

namespace detail {

template <class T>
class TaskState {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  bool isDone() const {
    std::lock_guard lock(m_mutex);
    return m_done;
  }

  template <class... V>
  void complete(std::exception_ptr error, V&&... v) {
    std::vector<std::coroutine_handle<>> waiters;
    {
      std::lock_guard lock(m_mutex);
      if (m_done) return;
      m_done = true;
      m_error = error;
      if constexpr (sizeof...(V) > 0) m_value.emplace(std::forward<V>(v)...);
      waiters.swap(m_waiters);
      m_observed = m_observed || !waiters.empty();
    }
    if (error && !m_observed) logUnobservedTaskError(error);
    for (auto h : waiters) postToMainThread([h] { h.resume(); });
  }
  // false when already done (the caller goes on without suspending).
  bool addWaiter(std::coroutine_handle<> h) {
    std::lock_guard lock(m_mutex);
    m_observed = true;
    if (m_done) return false;
    m_waiters.push_back(h);
    return true;
  }
  void markObserved() {
    std::lock_guard lock(m_mutex);
    m_observed = true;
  }
  T take() {
    std::lock_guard lock(m_mutex);
    if (m_error) std::rethrow_exception(m_error);
    if constexpr (!std::is_void_v<T>) return std::move(*m_value);
  }

 private:
  mutable std::mutex m_mutex;
  bool m_done = false;
  bool m_observed = false;
  std::exception_ptr m_error;
  std::optional<Value> m_value;
  std::vector<std::coroutine_handle<>> m_waiters;
};

template <class T>
struct TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }  // the frame frees itself
  void unhandled_exception() noexcept { state->complete(std::current_exception()); }
};

}  // namespace detail

template <class T = void>
class Task {
 public:
  struct promise_type;  // NOLINT(readability-identifier-naming): the name coroutines require
  explicit Task(std::shared_ptr<detail::TaskState<T>> s) : m_state(std::move(s)) {}

  bool isDone() const { return m_state->isDone(); }
  const std::shared_ptr<detail::TaskState<T>>& state() const { return m_state; }

  // Awaited from another Task: resumes through the main-thread post queue.
  bool await_ready() const { return m_state->isDone(); }
  bool await_suspend(std::coroutine_handle<> h) { return m_state->addWaiter(h); }
  T await_resume() { return m_state->take(); }

 private:
  std::shared_ptr<detail::TaskState<T>> m_state;
};

template <class T>
struct Task<T>::promise_type : detail::TaskPromiseBase<T> {
  Task get_return_object() { return Task(this->state); }
  template <class V>
  void return_value(V&& v) {
    this->state->complete(nullptr, std::forward<V>(v));
  }
};

template <>
struct Task<void>::promise_type : detail::TaskPromiseBase<void> {
  Task get_return_object() { return Task(this->state); }
  void return_void() { this->state->complete(nullptr); }
};

// Completes a Task from outside a coroutine, from any thread.
template <class T = void>
class TaskSource {
 public:
  Task<T> task() const { return Task<T>(m_state); }
  template <class... V>
  void setResult(V&&... v) {
    m_state->complete(nullptr, std::forward<V>(v)...);
  }
  void setError(std::exception_ptr e) { m_state->complete(e); }

 private:
  std::shared_ptr<detail::TaskState<T>> m_state = std::make_shared<detail::TaskState<T>>();
};

}  // namespace eng
