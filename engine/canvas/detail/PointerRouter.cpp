// PointerRouter: the press-drag-release state of the primary pointer.

#include "engine/canvas/detail/PointerRouter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace eng::detail {

namespace {

// Turns the primary button's per-frame state into handler calls. A press climbs from the hit
// element to fix its targets, m_press and m_drag; later moves and the release go to those,
// wherever the pointer is by then, and the release clears them. Scrolling stands apart and goes to
// whatever is under the pointer now. Disabled or inactive handlers are skipped both in the climb
// and in the sending.
template <class H>
std::vector<H*> handlersOn(const Object* o) {
  std::vector<H*> out;
  if (!o) return out;
  for (const auto& c : o->components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) out.push_back(h);
  return out;
}

template <class... H>
Object* nearestWith(Object* from) {
  for (Object* o = from; o; o = o->parent())
    if ((!handlersOn<H>(o).empty() || ...)) return o;
  return nullptr;
}

Object* hitObject(Vec2 pos) {
  Graphic* g = Canvas::raycast(pos);
  return g ? &g->object() : nullptr;
}

// A handler's std::exception is logged and the next one runs, as for every engine hook.
template <class H>
void send(const Object* o, const char* what, const std::function<void(H&)>& call) {
  for (H* h : handlersOn<H>(o)) {
    try {
      call(*h);
    } catch (const std::exception& e) {
      Log::exception(e, std::string("canvas ") + what + " on \"" + o->name() + "\"");
    }
  }
}

}  // namespace

// The delta is measured from m_lastPos, so build the event before updating that field.
PointerEvent PointerRouter::event(Vec2 pos) const {
  return PointerEvent{.position = pos, .pressPosition = m_pressPos, .delta = pos - m_lastPos};
}

void PointerRouter::process() {
  const Vec2 pos = Input::mousePosition();
  if (Input::mouseButtonDown(0))
    press(pos);
  else if (m_pressing && Input::mouseButton(0))
    move(pos);
  // Not part of the chain above, so a press and release within one frame both get through.
  if (Input::mouseButtonUp(0) && m_pressing) release(pos);
  if (const float wheel = Input::axis("Mouse ScrollWheel"); wheel != 0) scroll(pos, wheel);
}

void PointerRouter::press(Vec2 pos) {
  Object* hit = hitObject(pos);
  m_pressing = true;
  m_dragging = false;
  m_clickEligible = true;
  m_pressPos = m_lastPos = pos;
  m_press = nearestWith<PointerPressHandler, PointerClickHandler>(hit);
  m_drag = nearestWith<PointerDragHandler>(hit);
  const PointerEvent e = event(pos);
  send<PointerPressHandler>(m_press.get(), "press", [&](auto& h) { h.onPointerDown(e); });
}

void PointerRouter::move(Vec2 pos) {
  if (pos == m_lastPos) return;
  const PointerEvent e = event(pos);
  // Measured from the press, not the last move, so slow small steps add up to a drag.
  if (!m_dragging && m_drag && (pos - m_pressPos).length() >= PointerDragHandler::kDragThreshold) {
    m_dragging = true;
    send<PointerDragHandler>(m_drag.get(), "begin drag", [&](auto& h) { h.onBeginDrag(e); });
    // Dragging something else (a scroll view under a button) takes the pointer: no click follows.
    if (m_press.get() != m_drag.get()) {
      // The pressed object gets its release here; clearing m_press keeps release() from sending
      // another. If one object takes both press and drag, it stays pressed and can still be
      // clicked.
      send<PointerPressHandler>(m_press.get(), "release", [&](auto& h) { h.onPointerUp(e); });
      m_press = nullptr;
      m_clickEligible = false;
    }
  }
  // The move that begins the drag is also its first drag event.
  if (m_dragging) send<PointerDragHandler>(m_drag.get(), "drag", [&](auto& h) { h.onDrag(e); });
  m_lastPos = pos;
}

void PointerRouter::release(Vec2 pos) {
  // Delivers the last stretch of movement first. This may start a drag and clear m_press, which is
  // why pressed is read afterwards.
  if (pos != m_lastPos) move(pos);
  const PointerEvent e = event(pos);
  Object* pressed = m_press.get();
  send<PointerPressHandler>(pressed, "release", [&](auto& h) { h.onPointerUp(e); });
  // The pointer may leave and come back, but must end over something whose nearest click handler
  // is the pressed object.
  if (pressed && m_clickEligible && nearestWith<PointerClickHandler>(hitObject(pos)) == pressed)
    send<PointerClickHandler>(pressed, "click", [&](auto& h) { h.onPointerClick(e); });
  if (m_dragging) send<PointerDragHandler>(m_drag.get(), "end drag", [&](auto& h) { h.onEndDrag(e); });
  m_press = nullptr;
  m_drag = nullptr;
  m_pressing = m_dragging = m_clickEligible = false;
}

void PointerRouter::scroll(Vec2 pos, float amount) {
  PointerEvent e = event(pos);
  e.scroll = amount;
  send<PointerScrollHandler>(nearestWith<PointerScrollHandler>(hitObject(pos)), "scroll",
                             [&](auto& h) { h.onScroll(e); });
}

}  // namespace eng::detail
