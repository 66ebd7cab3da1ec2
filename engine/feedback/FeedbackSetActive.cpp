// FeedbackSetActive: one setActive call.

#include "engine/feedback/FeedbackSetActive.h"

#include "engine/core/Errors.h"

namespace eng {

void FeedbackSetActive::apply(float) {
  if (!target) throw UsageError("the set-active feedback has no target; set the object it switches");
  target->setActive(active);
}

}  // namespace eng
