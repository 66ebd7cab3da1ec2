// FeedbackSetActive: switches an object on or off at its point in the sequence (an instant item).
// Switching off the player's own object stops the sequence there.
#pragma once

#include "engine/core/Object.h"
#include "engine/feedback/FeedbackItem.h"

namespace eng {

class FeedbackSetActive final : public FeedbackItem {
 public:
  static constexpr std::string_view kKind = "set active";

  Ref<Object> target;  // the object switched
  bool active = true;  // default on

  std::string_view kind() const override { return kKind; }

 protected:
  void apply(float progress) override;  // throws UsageError without a target
};

}  // namespace eng
