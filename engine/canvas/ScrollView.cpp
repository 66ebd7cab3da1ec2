// ScrollView: content extent in the viewport's space, clamping and the scrollbar binding.

#include "engine/canvas/ScrollView.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool ScrollView::extent(Extent& out) const {
  const RectTransform* v = viewport.get();
  const RectTransform* c = content.get();
  if (!v || !c) return false;
  const Rect vr = v->rect();
  const Rect cs = c->screenRect();
  const float lo = v->screenToLocal(cs.min()).y, hi = v->screenToLocal(cs.max()).y;
  out = {vr.y, vr.h, std::min(lo, hi), std::abs(hi - lo)};
  return true;
}

float ScrollView::verticalNormalizedPosition() const {
  Extent e;
  if (!extent(e)) return 1;
  const float range = e.contentHeight - e.viewHeight;
  if (range <= 0) return 1;
  return (e.viewMin - e.contentMin) / range;
}

void ScrollView::moveContent(float dy) {
  RectTransform* c = content.get();
  if (!c || dy == 0) return;
  // Viewport units into the content parent's units (they differ only under a scaled parent).
  const Object* parent = c->object().parent();
  const float ratio = parent ? viewport->object().lossyScale().y / parent->lossyScale().y : 1;
  c->setAnchoredPosition(c->anchoredPosition() + Vec2{0, dy * ratio});
}

void ScrollView::setVerticalNormalizedPosition(float v) {
  Extent e;
  if (!extent(e)) return;
  const float range = std::max(e.contentHeight - e.viewHeight, 0.0f);
  const float target = e.viewMin - clamp01(v) * range;
  moveContent(target - e.contentMin);
  refresh();
}

void ScrollView::refresh() {
  Extent e;
  if (!extent(e)) return;
  const float range = e.contentHeight - e.viewHeight;
  // Ends: the content's top no lower than the viewport's top, its bottom no higher than the bottom.
  const float lowest = e.viewMin - std::max(range, 0.0f), highest = e.viewMin;
  if (range <= 0) {
    moveContent((e.viewMin + e.viewHeight - e.contentHeight) - e.contentMin);  // fits: top to top
  } else if (e.contentMin < lowest || e.contentMin > highest) {
    moveContent(std::clamp(e.contentMin, lowest, highest) - e.contentMin);
  }
  if (Scrollbar* bar = m_bar.get()) {
    m_syncing = true;
    bar->setSize(e.contentHeight > 0 ? clamp01(e.viewHeight / e.contentHeight) : 1);
    // Float noise from moving the content must not call the listeners a second time.
    if (const float v = verticalNormalizedPosition(); std::abs(v - bar->fromBottom()) > 1e-4f) bar->setFromBottom(v);
    m_syncing = false;
  }
}

void ScrollView::scrollBy(float dy) {
  moveContent(dy);
  refresh();
}

void ScrollView::onDrag(const PointerEvent& e) {
  if (!viewport || !isActiveAndEnabled()) return;
  const float perPixel = viewport->object().lossyScale().y;
  if (perPixel != 0) scrollBy(e.delta.y / perPixel);
}

void ScrollView::onScroll(const PointerEvent& e) {
  if (!isActiveAndEnabled()) return;
  scrollBy(-e.scroll * scrollSensitivity);  // the wheel toward the top brings the content down
}

void ScrollView::setVerticalScrollbar(Scrollbar* bar) {
  if (Scrollbar* old = m_bar.get()) old->onValueChanged.remove(m_barListener);
  m_bar = bar;
  m_barListener = 0;
  if (!bar) return;
  m_barListener = bar->onValueChanged.add(this, &ScrollView::onBarValue);
  bar->setFromBottom(verticalNormalizedPosition(), false);
}

void ScrollView::onBarValue(float) {
  if (m_syncing) return;
  if (Scrollbar* bar = m_bar.get()) setVerticalNormalizedPosition(bar->fromBottom());
}

void ScrollView::onLateUpdate() { refresh(); }

void ScrollView::onDestroy() {
  if (Scrollbar* bar = m_bar.get()) bar->onValueChanged.remove(m_barListener);
}

}  // namespace eng
