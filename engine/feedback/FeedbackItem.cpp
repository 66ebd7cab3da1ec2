// FeedbackItem: the shared progress-to-curve mapping.

#include "engine/feedback/FeedbackItem.h"

#include "engine/core/Math.h"

namespace eng {

float FeedbackItem::curveAt(const Curve& curve, float progress) {
  return curve.evaluate(lerp(curve.startTime(), curve.endTime(), progress));
}

}  // namespace eng
