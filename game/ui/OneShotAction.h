// OneShotAction: a list of actions run once, together, in the order they were added (the message
// window's show and close hooks). Run takes the whole list out before calling any of it, so an
// action added while the list runs waits for the next Run instead of being lost. Main thread only.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ember {

class OneShotAction {
 public:
  void Add(std::function<void()> action) {
    if (action) _actions.push_back(std::move(action));
  }
  void Run() {
    std::vector<std::function<void()>> due;
    due.swap(_actions);
    for (const auto& action : due) action();
  }
  bool Empty() const { return _actions.empty(); }

 private:
  std::vector<std::function<void()>> _actions;
};

}  // namespace ember
