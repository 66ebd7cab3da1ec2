// FeedbackColor: interpolation of red, green and blue; the current alpha is kept each frame.

#include "engine/feedback/FeedbackColor.h"

namespace eng {

void FeedbackColor::begin(FeedbackPlayer&) { m_from = captureTarget().color(); }

void FeedbackColor::apply(float progress) {
  Colorable* c = running();
  if (!c) return;  // destroyed while tinting
  const Color to = lerp(m_from, destination, curveAt(curve, progress));
  c->setColor(to.withAlpha(c->color().a));
}

}  // namespace eng
