// FeedbackColor: tints a Colorable component (a sprite, a text, ...) from its colour when the item
// begins to `destination`'s red, green and blue, along one curve. Alpha is left alone, so a
// FeedbackAlpha may fade the same target at the same time.
#pragma once

#include "engine/core/Math.h"
#include "engine/feedback/FeedbackColorTarget.h"

namespace eng {

class FeedbackColor final : public FeedbackColorTarget {
 public:
  static constexpr std::string_view kKind = "colour";

  Color destination{};                      // red, green, blue 0..1; its alpha is not used
  float duration = 1;                       // seconds; default 1
  Curve curve = Curve::linear(0, 0, 1, 1);  // 0 = start colour, 1 = destination

  std::string_view kind() const override { return kKind; }
  float length() const override { return duration; }

 protected:
  void begin(FeedbackPlayer& player) override;  // throws UsageError without a target
  void apply(float progress) override;

 private:
  Color m_from{};
};

}  // namespace eng
