// SimEvent: the in-world controls' events. A list of listeners called in the order they were added;
// the same listener added twice is called twice, and RemoveListener takes out its most recent
// occurrence. Listeners are compared by identity: Action::Of<&C::M>(obj) equals any other action
// made from the same method and object (so a view can unhook in onDestroy what it hooked in onStart);
// an action made from a callable equals only its own copies. Raising calls the listeners as they
// were when the raise began. Main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ember {

template <class... Args>
class SimEventOf {
 public:
  class Action {
   public:
    Action() = default;
    // A callable; its identity is this action and its copies.
    template <class F,
              class = std::enable_if_t<std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Action>>>
    Action(F&& fn) : _fn(std::forward<F>(fn)), _target(nullptr), _method(nextKey()) {}  // NOLINT: implicit on purpose

    // A method of an object; equal to every action made from the same pair. The object must
    // outlive its registration: remove it in onDestroy.
    template <auto Method, class C>
    static Action Of(C* target) {
      Action a;
      a._fn = [target](Args... args) { (target->*Method)(args...); };
      a._target = static_cast<const void*>(target);
      a._method = reinterpret_cast<std::uintptr_t>(&kMethodTag<Method>);
      return a;
    }

    void operator()(Args... args) const { _fn(args...); }
    explicit operator bool() const { return bool(_fn); }
    friend bool operator==(const Action& a, const Action& b) {
      return a._target == b._target && a._method == b._method;
    }

   private:
    template <auto Method>
    static inline constexpr char kMethodTag = 0;
    static std::uintptr_t nextKey() {
      static std::uintptr_t counter = 0;
      return ++counter * 2 + 1;  // odd: never the address of a method tag
    }
    std::function<void(Args...)> _fn;
    const void* _target = nullptr;
    std::uintptr_t _method = 0;
  };

  void AddListener(Action action) {
    if (action) _listeners.push_back(std::move(action));
  }
  // Adds a listener ahead of all others (the typed control's own click report goes first).
  void PrependListener(Action action) {
    if (action) _listeners.insert(_listeners.begin(), std::move(action));
  }
  void RemoveListener(const Action& action) {
    for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it)
      if (*it == action) {
        _listeners.erase(std::next(it).base());
        return;
      }
  }
  // Calls the listeners in the order they were added; with none it does nothing.
  void PlayAction(Args... args) const {
    if (_listeners.empty()) return;
    const std::vector<Action> snapshot = _listeners;  // a listener may add or remove listeners
    for (const Action& a : snapshot) a(args...);
  }
  std::size_t ListenerCount() const { return _listeners.size(); }

 private:
  std::vector<Action> _listeners;
};

using SimEvent = SimEventOf<>;

}  // namespace ember
