// FeedbackTimeScale: raises the global time-scale event (TimeScaler) at its point in the
// sequence. A timed change lasts `seconds` in the sequence too; the restore belongs to the
// TimeScaler, so it happens even when the sequence is stopped or its object destroyed.
#pragma once

#include "engine/feedback/FeedbackItem.h"

namespace eng {

class FeedbackTimeScale final : public FeedbackItem {
 public:
  static constexpr std::string_view kKind = "time scale";

  double scale = 1;        // 0 freezes scaled time (and a scaled sequence with it); default 1
  float seconds = 0;       // unscaled seconds held before the earlier scale returns; default 0
  bool untilNext = false;  // held until the next time-scale change instead; default false

  std::string_view kind() const override { return kKind; }
  float length() const override { return untilNext ? 0 : seconds; }

 protected:
  void begin(FeedbackPlayer& player) override;
};

}  // namespace eng
