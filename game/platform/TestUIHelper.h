// TestUIHelper: shows, hides and destroys start-up panels by class name through Evt_TestUI_Change;
// what happens is up to the TestUIMgr hearing it. Main thread.
#pragma once

#include "game/framework/event/ScreenEvents.h"
#include "game/platform/TestUIMgr.h"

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
  // Asks the manager (made when there is none) for the loaded panel of T's name.
  template <class T>
  static bool TryGet(T*& panel) {
    return TestUIMgr::Instance()->TryGet(T::kTypeName, panel);
  }

 private:
  static void Send(std::string_view panelName, EStateChange state);
};

}  // namespace ember
