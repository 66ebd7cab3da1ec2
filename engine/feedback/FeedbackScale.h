// FeedbackScale: changes an object's local scale from its value when the item begins to
// `destination`, along one curve (0 = start, 1 = destination, progress over the curve's key span).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackItem.h"

namespace eng {

class FeedbackScale final : public FeedbackItem {
 public:
  static constexpr std::string_view kKind = "scale";

  Ref<Object> target;              // the object scaled; read at begin
  Vec3 destination = Vec3::one();  // local scale; default 1, 1, 1
  float duration = 1;              // seconds; default 1
  Curve curve = Curve::linear(0, 0, 1, 1);

  std::string_view kind() const override { return kKind; }
  float length() const override { return duration; }

 protected:
  void begin(FeedbackPlayer& player) override;  // throws UsageError without a target
  void apply(float progress) override;

 private:
  Ref<Object> m_scaling;
  Vec3 m_from = Vec3::one();
};

}  // namespace eng
