// Toggle: state, check mark and value-changed calls.

#include "engine/canvas/Toggle.h"

namespace eng {

// Keeps one flag and mirrors it on the check mark; a click goes through setIsOn and so notifies
// like a call from code.
void Toggle::setIsOn(bool on) {
  if (on == m_isOn) return;
  m_isOn = on;
  showState();
  // Called last, so listeners already see the new state and check mark.
  onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  m_isOn = on;
  showState();
}

void Toggle::showState() {
  if (Graphic* g = checkmark.get()) g->setEnabled(m_isOn);
}

void Toggle::onPointerClick(const PointerEvent&) {
  if (interactable && isActiveAndEnabled()) setIsOn(!m_isOn);
}

void Toggle::onCreate() { showState(); }

}  // namespace eng
