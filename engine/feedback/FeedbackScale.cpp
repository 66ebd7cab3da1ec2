// FeedbackScale: interpolation of the local scale.

#include "engine/feedback/FeedbackScale.h"

#include "engine/core/Errors.h"

namespace eng {

void FeedbackScale::begin(FeedbackPlayer&) {
  // Works on a copy, so reassigning target during the item does not redirect apply.
  m_scaling = target;
  if (!m_scaling) throw UsageError("the scale feedback has no target; set the object it scales");
  m_from = m_scaling->localScale();
}

void FeedbackScale::apply(float progress) {
  // A curve value of 0.5 between scales 1 and 3 gives 2.
  if (Object* o = m_scaling.get()) o->setLocalScale(lerp(m_from, destination, curveAt(curve, progress)));
}

}  // namespace eng
