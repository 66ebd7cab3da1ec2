// OneShotAction: a list of actions run once, together, in the order they were added (the message
// window's show and close hooks). Running empties the list afterwards, so an action added while
// the list runs is dropped with the others and never runs. Main thread only.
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
    due.swap(_actions);  // taken out first: a nested Run never calls these a second time
    for (const auto& action : due) action();
    _actions.clear();  // what the actions added meanwhile goes with them
  }
  bool Empty() const { return _actions.empty(); }

 private:
  std::vector<std::function<void()>> _actions;
};

}  // namespace ember
