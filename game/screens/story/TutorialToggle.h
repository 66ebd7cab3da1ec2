// TutorialToggle: the main menu's "story and tutorial" check box. It starts in the state of the
// process-wide switch (on: tutorial shown) and each tap flips it and the switch. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace ember {

class SimUI_Button;

class TutorialToggle final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "TutorialToggle";

  // Scene content: the box's control and the check mark shown while on.
  eng::Ref<SimUI_Button> _toggle;
  eng::Ref<eng::Object> _checkMark;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on);  // raises the value change when the state changes
  void OnTutorialToggleValueChange(bool value);

 protected:
  void onStart() override;  // takes the switch's state, hooks the tap
  void onDestroy() override;

 private:
  void OnClick();
  void Show();

  bool _isOn = true;
  bool _listening = false;
};

}  // namespace ember
