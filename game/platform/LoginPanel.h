// LoginPanel: the TapTap sign-in button. Loaded once and then only activated and deactivated by
// the TapTap flow; its button asks the platform layer to sign in. Main thread.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/core/Ref.h"

#include "game/platform/TestBasePanel.h"

#include <string_view>

namespace ember {

class LoginPanel final : public TestBasePanel {
 public:
  static constexpr std::string_view kTypeName = "LoginPanel";

  eng::Ref<eng::Button> button;

  void OnShow() override { object().setActive(true); }
  void OnHide() override { object().setActive(false); }
  void OnLoginClick();

 protected:
  void onStart() override;    // wires the button ...
  void onDestroy() override;  // ... and unwires it
};

}  // namespace ember
