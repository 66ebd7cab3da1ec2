// ShellSceneSupport: small helpers of the menu, bridge and lab scenarios over ReactorScene: the page
// tabs, settling the display-step queue, reading and closing the message window.
#pragma once

#include "tests/game/screens/ReactorScene.h"

#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/text/TextRenderer.h"

#include "game/run/RuntimeDataMgr.h"
#include "game/screens/SimUI_Button_TopRoomSelector.h"
#include "game/screens/WindowMgr.h"
#include "game/ui/AnimationTimelineController.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace views_test {

inline ember::SimUI_Button_TopRoomSelector& tabOf(std::string_view page) {
  return *ember::RuntimeDataMgr::Instance()->Pages.at(std::string(page));
}

inline std::string currentPage() {
  const auto& tab = ember::RuntimeDataMgr::Instance()->CurrentSelectedButton;
  return tab ? tab->ToWhichPage : "";
}

// The display-step queue is empty and the window is not opening or closing (a tap then is dropped).
inline bool queueIdle() {
  const auto* q = ember::AnimationTimelineController::Instance();
  const auto* w = ember::WindowMgr::instance();
  const bool windowMoving = w && ((w->FBs_ShowWindow && w->FBs_ShowWindow->isPlaying()) ||
                                  (w->FBs_HideWindow && w->FBs_HideWindow->isPlaying()));
  return !windowMoving && (!q || (!q->IsAnimationRunning() && q->WaitingCount() == 0));
}

// Runs frames until the queue has nothing left and the window stands still.
inline void settle(ReactorScene& s, int maxFrames = 4000) {
  for (int i = 0; i < maxFrames && !queueIdle(); ++i) s.frames(1);
  s.frames(3);
  if (!queueIdle()) throw std::runtime_error("the display-step queue did not settle");
}

inline bool windowShown() { return eng::find("Window") != nullptr; }
inline std::string windowText() { return ember::WindowMgr::instance()->Content->text; }

// Reads and closes every text the window shows, one tap each.
inline std::vector<std::string> readAndCloseWindow(ReactorScene& s) {
  std::vector<std::string> texts;
  settle(s);
  for (int i = 0; i < 20 && windowShown(); ++i) {
    texts.push_back(windowText());
    s.tapObject("WindowMgr");
    settle(s);
  }
  return texts;
}

}  // namespace views_test
