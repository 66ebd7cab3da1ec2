// TutorialToggle: the check box and the tutorial switch.

#include "game/screens/story/TutorialToggle.h"

#include "game/screens/story/TutorialMgr.h"
#include "game/ui/SimUI_Button.h"

namespace ember {

// Mirrors the process-wide switch, inverted, in _isOn: a tap goes from OnClick to SetIsOn, which
// updates the check mark and then writes the new state back to NoTutorial.
void TutorialToggle::onStart() {
  _isOn = !TutorialMgr::NoTutorial;
  Show();
  if (_toggle) {
    _toggle->onClick.AddListener(SimEvent::Action::Of<&TutorialToggle::OnClick>(this));
    _listening = true;
  }
}

void TutorialToggle::onDestroy() {
  if (_listening && _toggle) _toggle->onClick.RemoveListener(SimEvent::Action::Of<&TutorialToggle::OnClick>(this));
}

void TutorialToggle::OnClick() { SetIsOn(!_isOn); }

void TutorialToggle::SetIsOn(bool on) {
  // Setting the present state again stops here, so NoTutorial is written only on a real change.
  if (on == _isOn) return;
  _isOn = on;
  Show();
  OnTutorialToggleValueChange(on);
}

void TutorialToggle::OnTutorialToggleValueChange(bool value) { TutorialMgr::NoTutorial = !value; }

void TutorialToggle::Show() {
  if (_checkMark) _checkMark->setActive(_isOn);
}

}  // namespace ember
