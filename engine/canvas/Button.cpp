// Button: a click is passed on only while the button is usable.

#include "engine/canvas/Button.h"

namespace eng {

void Button::click() {
  if (!interactable || !isActiveAndEnabled()) return;
  onClick.invoke();
}

void Button::onPointerClick(const PointerEvent&) { click(); }

}  // namespace eng
