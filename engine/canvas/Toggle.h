// Toggle: an on/off canvas element (a check box). A click flips isOn; every change of isOn calls
// the value-changed listeners with the new state, a set to the same state calls nothing. The check
// mark (any Graphic) is shown while on.
#pragma once

#include "engine/canvas/Event.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace eng {

class Toggle final : public Component, public PointerClickHandler {
 public:
  static constexpr std::string_view kTypeName = "Toggle";

  bool interactable = true;
  Ref<Graphic> checkmark;  // enabled while on; may be unset
  Event<bool> onValueChanged;

  bool isOn() const { return m_isOn; }
  void setIsOn(bool on);               // calls the listeners when the state changes
  void setIsOnWithoutNotify(bool on);  // for building: shows the state, calls nobody

  void onPointerClick(const PointerEvent& event) override;

 protected:
  void onCreate() override;  // the check mark shows the built state

 private:
  void showState();
  bool m_isOn = true;
};

}  // namespace eng
