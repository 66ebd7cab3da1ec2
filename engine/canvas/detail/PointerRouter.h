// PointerRouter: turns the primary pointer (the mouse, which the backends drive from the first
// finger) into canvas events: press, release, click, drag and scroll, each to the nearest handler
// from the topmost element under the pointer up through its parents. One per processing canvas.
#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace eng::detail {

class PointerRouter {
 public:
  void process();  // once a frame, after the layout is refreshed

 private:
  void press(Vec2 pos);
  void move(Vec2 pos);
  void release(Vec2 pos);
  void scroll(Vec2 pos, float amount);
  PointerEvent event(Vec2 pos) const;

  Ref<Object> m_press;  // took the press: click and press handlers
  Ref<Object> m_drag;   // nearest drag handler at the press
  bool m_pressing = false;
  bool m_dragging = false;
  bool m_clickEligible = false;
  Vec2 m_pressPos, m_lastPos;
};

}  // namespace eng::detail
