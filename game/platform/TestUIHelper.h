// TestUIHelper: shows, hides and destroys start-up panels by class name through Evt_TestUI_Change;
// what happens is up to the TestUIMgr hearing it. Main thread.
#pragma once

#include "game/framework/event/ScreenEvents.h"

#include <string_view>

namespace ember {

class TestUIHelper {
 public:
  using EStateChange = Evt_TestUI_Change::EStateChange;

  template <class T>
  static void Show() {
    Send(T::kTypeName, EStateChange::Show);
  }
  template <class T>
  static void Hide() {
    Send(T::kTypeName, EStateChange::Hide);
  }
  template <class T>
  static void Destroy() {
    Send(T::kTypeName, EStateChange::Destroy);
  }

 private:
  static void Send(std::string_view panelName, EStateChange state);
};

}  // namespace ember
