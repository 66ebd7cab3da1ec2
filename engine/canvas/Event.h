// Event<Args...>: a list of listeners that a canvas element calls (a button's click, a toggle's or a
// scrollbar's value change). A call goes over a copy of the list: a listener may add or remove
// listeners, itself included; those added wait for the next call, those removed are still called
// this once. A listener's std::exception is logged and the next listener runs. Main thread only.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace eng {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Adds a listener; the same function added twice is called twice.
  ListenerId add(Listener listener) { return push(std::move(listener), nullptr, {}); }
  // Adds target->method. A target that is an engine object or component is held by Ref and
  // skipped once gone. remove(target, method) removes every entry of that pair.
  template <class T>
  ListenerId add(T* target, void (T::*method)(Args...)) {
    Listener call;
    if constexpr (std::is_base_of_v<Referent, T>) {
      call = [ref = Ref<T>(target), method](Args... args) {
        if (T* t = ref.get()) (t->*method)(args...);
      };
    } else {
      call = [target, method](Args... args) { (target->*method)(args...); };
    }
    return push(std::move(call), target, methodKey(method));
  }

  void remove(ListenerId id) {
    std::erase_if(m_entries, [&](const auto& e) { return e->id == id; });
  }
  template <class T>
  void remove(T* target, void (T::*method)(Args...)) {
    const auto key = methodKey(method);
    std::erase_if(m_entries, [&](const auto& e) { return e->target == target && e->method == key; });
  }
  void removeAll() { m_entries.clear(); }
  std::size_t listenerCount() const { return m_entries.size(); }

  void invoke(Args... args) const {
    const auto copy = m_entries;  // shared entries: a listener removed meanwhile still runs this time
    for (const auto& e : copy) {
      try {
        e->call(args...);
      } catch (const std::exception& ex) {
        Log::exception(ex, "canvas event listener");
      }
    }
  }

 private:
  using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Entry {
    ListenerId id;
    Listener call;
    const void* target;
    MethodKey method;
  };
  template <class M>
  static MethodKey methodKey(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey), "member function pointer larger than expected");
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }
  ListenerId push(Listener call, const void* target, MethodKey method) {
    m_entries.push_back(std::make_shared<const Entry>(Entry{++m_lastId, std::move(call), target, method}));
    return m_lastId;
  }

  std::vector<std::shared_ptr<const Entry>> m_entries;
  ListenerId m_lastId = 0;
};

}  // namespace eng
