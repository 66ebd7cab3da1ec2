// FeedbackAlpha: fades a Colorable component from its alpha when the item begins to
// `destination`, along one curve; red, green and blue are left alone.
#pragma once

#include "engine/feedback/FeedbackColorTarget.h"

namespace eng {

class FeedbackAlpha final : public FeedbackColorTarget {
 public:
  static constexpr std::string_view kKind = "alpha";

  float destination = 0;                    // alpha 0..1; default 0 (a fade out)
  float duration = 1;                       // seconds; default 1
  Curve curve = Curve::linear(0, 0, 1, 1);  // 0 = start alpha, 1 = destination

  std::string_view kind() const override { return kKind; }
  float length() const override { return duration; }

 protected:
  void begin(FeedbackPlayer& player) override;  // throws UsageError without a target
  void apply(float progress) override;

 private:
  float m_from = 1;
};

}  // namespace eng
