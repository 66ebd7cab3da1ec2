// FeedbackAlpha: interpolation of alpha; the current colour is kept each frame.

#include "engine/feedback/FeedbackAlpha.h"

#include "engine/core/Errors.h"

namespace eng {

void FeedbackAlpha::begin(FeedbackPlayer&) {
  m_fading = m_target;
  auto* c = dynamic_cast<Colorable*>(m_fading.get());
  if (!c) throw UsageError("the alpha feedback has no target; setTarget to a Colorable component");
  m_from = c->color().a;
}

void FeedbackAlpha::apply(float progress) {
  auto* c = dynamic_cast<Colorable*>(m_fading.get());
  if (!c) return;  // destroyed while fading
  c->setColor(c->color().withAlpha(lerp(m_from, destination, curveAt(curve, progress))));
}

}  // namespace eng
