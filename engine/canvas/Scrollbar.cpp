// Scrollbar: value <-> handle placement, in the track's local units.

#include "engine/canvas/Scrollbar.h"

#include "engine/core/Object.h"

namespace eng {

// Keeps a value from 0 to 1 and shows it through the anchors of a handle inside its parent, the
// track. Pointer input is turned into a position from the bottom, which setFromBottom converts to
// the value by direction. Listeners are called from setValue alone, after the handle has moved and
// only when the clamped value differs.
void Scrollbar::setValue(float v) {
  v = clamp01(v);
  if (v == m_value) return;
  m_value = v;
  placeHandle();
  onValueChanged.invoke(v);
}

void Scrollbar::setValueWithoutNotify(float v) {
  m_value = clamp01(v);
  placeHandle();
}

void Scrollbar::setDirection(Direction d) {
  if (d == m_direction) return;
  m_direction = d;
  // Flipping the value keeps the handle where it is: 0.2 from one end is 0.8 from the other.
  // Listeners are not called.
  m_value = 1 - m_value;
  placeHandle();
}

void Scrollbar::setFromBottom(float v, bool notify) {
  v = clamp01(v);
  const float value = m_direction == Direction::BottomToTop ? v : 1 - v;
  if (notify)
    setValue(value);
  else
    setValueWithoutNotify(value);
}

void Scrollbar::setSize(float s) {
  m_size = clamp01(s);
  placeHandle();
}

void Scrollbar::setHandle(RectTransform* handle) {
  m_handle = handle;
  placeHandle();
}

RectTransform* Scrollbar::track() const {
  RectTransform* h = m_handle.get();
  Object* parent = h ? h->object().parent() : nullptr;
  return parent ? parent->getComponent<RectTransform>() : nullptr;
}

bool Scrollbar::usable() const { return interactable && isActiveAndEnabled() && track() && m_size < 1; }

void Scrollbar::placeHandle() {
  RectTransform* h = m_handle.get();
  if (!h) return;
  // The bottom edge moves within what the handle leaves free: size 0.25 at position 1 gives
  // anchors 0.75 to 1.
  const float low = fromBottom() * (1 - m_size);
  h->setAnchors({0, low}, {1, low + m_size});
}

void Scrollbar::onPointerDown(const PointerEvent& e) {
  // usable() also proves that the handle and track exist, so both are used unchecked below.
  if (!usable() || m_handle->containsScreenPoint(e.position)) return;
  const RectTransform* t = track();
  const float y = t->screenToLocal(e.position).y;
  const float handleMid = m_handle->localPosition().y + m_handle->rect().center().y;  // in the track's space
  setFromBottom(fromBottom() + (y > handleMid ? m_size : -m_size));
}

void Scrollbar::onBeginDrag(const PointerEvent& e) {
  if (!usable()) return;
  const float y = track()->screenToLocal(e.pressPosition).y;
  const float handleBottom = m_handle->localPosition().y + m_handle->rect().y;
  const float handleHeight = m_handle->rect().h;
  // Grabbed on the handle: keep that spot under the pointer; on the track: centre the handle on it.
  m_grab = m_handle->containsScreenPoint(e.pressPosition) ? y - handleBottom : handleHeight / 2;
}

void Scrollbar::onDrag(const PointerEvent& e) {
  if (!usable()) return;
  const RectTransform* t = track();
  const Rect tr = t->rect();
  const float travel = tr.h * (1 - m_size);
  // Guards the division below against a track without height.
  if (travel <= 0) return;
  const float handleBottom = t->screenToLocal(e.position).y - m_grab;
  setFromBottom((handleBottom - tr.y) / travel);
}

}  // namespace eng
