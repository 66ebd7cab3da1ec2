// FeedbackHold: a pause in a feedback sequence. The items after it wait until every item before it
// has ended, and then `duration` seconds more; items before it are not affected.
#pragma once

#include "engine/feedback/FeedbackItem.h"

namespace eng {

class FeedbackHold final : public FeedbackItem {
 public:
  static constexpr std::string_view kKind = "hold";
  FeedbackHold() = default;
  explicit FeedbackHold(float duration_) : duration(duration_) {}

  float duration = 0;  // seconds after the earlier items have ended; default 0

  std::string_view kind() const override { return kKind; }
  float length() const override { return duration; }
};

}  // namespace eng
