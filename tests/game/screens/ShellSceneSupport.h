// ShellSceneSupport: small helpers of the menu, bridge and lab scenarios over ReactorScene: the page
// tabs, settling the display-step queue, reading and closing the message window, drawing a card.
#pragma once

#include "tests/game/screens/ReactorScene.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/sdl/SdlImageLoader.h"
#include "engine/text/TextRenderer.h"

#include "game/framework/ConfigMgr.h"
#include "game/levels/Level_V2.h"
#include "game/platform/PrivacyPanel.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/bridge/NavigationController.h"
#include "game/screens/bridge/SimUI_Button_Planet.h"
#include "game/screens/pages/SimUI_Button_TopRoomSelector.h"
#include "game/screens/story/WindowMgr.h"
#include "game/ui/AnimationTimelineController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace views_test {

inline ember::SimUI_Button_TopRoomSelector& tabOf(std::string_view page) {
  return *ember::RuntimeDataMgr::Instance()->Pages.at(std::string(page)).As<ember::SimUI_Button_TopRoomSelector>();
}

inline std::string currentPage() {
  const auto* tab = ember::RuntimeDataMgr::Instance()->CurrentSelectedButton.As<ember::SimUI_Button_TopRoomSelector>();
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
inline void settleAll(ReactorScene& s, int maxFrames = 4000) {
  int still = 0;  // a step may queue another a frame later: idle for some frames running
  for (int i = 0; i < maxFrames && still < 6; ++i) {
    s.frames(1);
    still = queueIdle() ? still + 1 : 0;
  }
  if (still < 6) throw std::runtime_error("the display-step queue did not settle");
}

inline bool windowShown() { return eng::find("Window") != nullptr; }
inline std::string windowText() { return ember::WindowMgr::instance()->Content->text; }

// Reads and closes every text the window shows, one tap each.
inline std::vector<std::string> readAndCloseWindow(ReactorScene& s) {
  std::vector<std::string> texts;
  settleAll(s);
  for (int i = 0; i < 20 && windowShown(); ++i) {
    texts.push_back(windowText());
    s.tapObject("WindowMgr");
    settleAll(s);
  }
  return texts;
}

// Draws cards until one costs within [lo, hi] (the levels are drawn at random).
inline ember::SimUI_Button_Planet& cardCosting(ReactorScene& s, int lo, int hi) {
  ember::NavigationController& nav = *ember::NavigationController::Instance();
  auto card = [&nav] { return nav.Cards.empty() ? nullptr : nav.Cards[0].get(); };
  for (int i = 0; i < 200; ++i) {
    if (card() && card()->BingLevel->Cost() >= lo && card()->BingLevel->Cost() <= hi) {
      s.frames(1);  // the card hooks its click when it starts
      return *card();
    }
    nav.CleanCards();
    nav.OnClick_Search();
  }
  throw std::runtime_error("no card costing " + std::to_string(lo) + ".." + std::to_string(hi));
}

// The shipped tables in place of the trace ones, read again (for the design review's shots). The
// start-up panel is agreed to first.
inline void useShippedTables() {
  if (auto* consent = eng::findComponent<ember::PrivacyPanel>()) consent->Agree();
  const auto shipped = std::filesystem::path(EMBER_SOURCE_DIR) / "assets" / "Config" / "Json";
  const auto here = eng::Resources::root() / "Config" / "Json";
  for (const auto& entry : std::filesystem::directory_iterator(shipped))
    std::filesystem::copy_file(entry.path(), here / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  eng::Resources::clearCache();
  ember::ConfigMgr::Instance()->InitTables("Config/Json");
}

// Draws the scene offscreen and keeps the picture for review beside the design: in EMBER_SHOT_DIR
// as name when that is set, else in the temporary folder under a name of this process. The picture
// read back must be the whole layout, drawn: some of it lit and most of it the dark background.
inline void saveShot(ReactorScene& s, const std::string& name) {
  const char* dir = std::getenv("EMBER_SHOT_DIR");
  const std::filesystem::path file =
      dir && *dir ? std::filesystem::path(dir) / name
                  : std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name);
  eng::OffscreenBackend offscreen;
  offscreen.draw(s.game().world());
  offscreen.savePng(file);
  const auto picture = eng::SdlImageLoader().load(file);
  ASSERT_NE(picture, nullptr) << file;
  ASSERT_EQ(picture->width(), 1920);
  ASSERT_EQ(picture->height(), 1080);
  int lit = 0;
  for (int y = 0; y < picture->height(); y += 4)
    for (int x = 0; x < picture->width(); x += 4) {
      const std::uint32_t p = picture->pixel(x, y);
      lit += ((p & 0xFF) + (p >> 8 & 0xFF) + (p >> 16 & 0xFF)) > 3 * 96;
    }
  const int samples = (1920 / 4) * (1080 / 4);
  EXPECT_GT(lit, samples / 200) << "hardly anything drawn in " << file;
  EXPECT_LT(lit, samples / 2) << "the background is missing in " << file;
}

}  // namespace views_test
