// FeedbackAlpha: interpolation of alpha; the current colour is kept each frame.

#include "engine/feedback/FeedbackAlpha.h"

namespace eng {

void FeedbackAlpha::begin(FeedbackPlayer&) { m_from = captureTarget().color().a; }

void FeedbackAlpha::apply(float progress) {
  Colorable* c = running();
  if (!c) return;  // destroyed while fading
  c->setColor(c->color().withAlpha(lerp(m_from, destination, curveAt(curve, progress))));
}

}  // namespace eng
