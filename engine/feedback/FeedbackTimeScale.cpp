// FeedbackTimeScale: hands the change to the TimeScaler.

#include "engine/feedback/FeedbackTimeScale.h"

#include "engine/feedback/TimeScaler.h"

namespace eng {

void FeedbackTimeScale::begin(FeedbackPlayer&) {
  TimeScaler::raise({.scale = scale, .seconds = seconds, .untilNext = untilNext});
}

}  // namespace eng
