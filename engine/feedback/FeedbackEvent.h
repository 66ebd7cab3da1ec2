// FeedbackEvent: calls an action at its point in the sequence, after its delay (an instant item).
// A throw from the action is logged with the sequence's name and the sequence goes on.
#pragma once

#include "engine/feedback/FeedbackItem.h"

#include <functional>

namespace eng {

class FeedbackEvent final : public FeedbackItem {
 public:
  static constexpr std::string_view kKind = "event";
  FeedbackEvent() = default;
  explicit FeedbackEvent(std::function<void()> action_) : action(std::move(action_)) {}

  std::function<void()> action;  // may be empty: nothing happens; may play or stop any player

  std::string_view kind() const override { return kKind; }

 protected:
  void apply(float) override {
    if (!action) return;
    const auto call = action;  // the action may replace itself while it runs
    call();
  }
};

}  // namespace eng
