// ExitPanel: the notice shown when the compliance check refuses the player's age; its only button
// quits the game. Loaded once, then activated and deactivated. Main thread.
#pragma once

#include "engine/canvas/Button.h"
#include "engine/core/Ref.h"

#include "game/platform/TestBasePanel.h"

#include <string_view>

namespace ember {

class ExitPanel final : public TestBasePanel {
 public:
  static constexpr std::string_view kTypeName = "ExitPanel";

  eng::Ref<eng::Button> button;

  void OnShow() override { object().setActive(true); }
  void OnHide() override { object().setActive(false); }
  void OnQuitClick();

 protected:
  void onCreate() override;   // wires the button ...
  void onDestroy() override;  // ... and unwires it
};

}  // namespace ember
