// FeedbackColor: interpolation of red, green and blue; the current alpha is kept each frame.

#include "engine/feedback/FeedbackColor.h"

#include "engine/core/Errors.h"

namespace eng {

void FeedbackColor::begin(FeedbackPlayer&) {
  m_tinting = m_target;
  auto* c = dynamic_cast<Colorable*>(m_tinting.get());
  if (!c) throw UsageError("the colour feedback has no target; setTarget to a Colorable component");
  m_from = c->color();
}

void FeedbackColor::apply(float progress) {
  auto* c = dynamic_cast<Colorable*>(m_tinting.get());
  if (!c) return;  // destroyed while tinting
  const Color to = lerp(m_from, destination, curveAt(curve, progress));
  c->setColor(to.withAlpha(c->color().a));
}

}  // namespace eng
