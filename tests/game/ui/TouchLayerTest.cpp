// What lies on top takes the touch, in the toolkit: a screen-canvas element that takes the pointer
// keeps the whole touch from the world (also after the finger slides off it), and of the in-world
// touch layers under a finger the top one lets only its own controls react.

#include "tests/game/ui/ToolkitScene.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/RectTransform.h"

#include "game/ui/SimUI_TouchLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using ember::SimUI_Button;
using ember::SimUI_TouchLayer;
using ui_test::TouchScene;
using Calls = std::vector<std::string>;

SimUI_Button* control(Calls& calls, const std::string& name, eng::Vec3 at, eng::Object* parent = nullptr) {
  eng::Object* o = eng::createObject(name, parent);
  o->setPosition(at);
  auto* b = o->addComponent<SimUI_Button>();
  b->_triggerSize = {1, 1};
  b->onCursorEnter.AddListener([&calls, name] { calls.push_back(name + ".enter"); });
  b->onClick.AddListener([&calls, name] { calls.push_back(name + ".click"); });
  return b;
}

// Asks the cursor for a tap in the per-frame step, after the cursor's own (created after it).
struct TapProbe final : eng::Component {
  static constexpr std::string_view kTypeName = "TapProbe";
  eng::Ref<ember::SimUI_Cursor> cursor;
  int taps = 0;

 protected:
  void onUpdate() override {
    if (cursor && cursor->IsTapUp()) ++taps;
  }
};

// A panel over the left half of the screen (x < 0 in world units) that takes the pointer.
void leftHalfPanel() {
  eng::Canvas* canvas = eng::Canvas::create("Canvas");
  eng::RectTransform* panel = eng::RectTransform::create("Panel", &canvas->object());
  panel->setAnchors({0, 0}, {0.5f, 1});
  panel->setOffsetMin({0, 0});
  panel->setOffsetMax({0, 0});
  panel->object().addComponent<eng::CanvasImage>()->color = {0, 0, 0, 0.7f};
}

TEST(TouchLayer, ATouchThatLandsOnACanvasPanelReachesNothingInTheWorldUntilItLifts) {
  TouchScene s;
  Calls calls;
  TapProbe* probe = nullptr;
  s.game.build([&] {
    leftHalfPanel();
    control(calls, "Under", {-3, 0, 0});
    control(calls, "Beside", {3, 0, 0});
    probe = eng::createObject("Probe")->addComponent<TapProbe>();
    probe->cursor = s.cursor;
  });
  s.frames(2);
  s.down(-3, 0);  // on the panel, over "Under"
  s.frames(3);
  EXPECT_TRUE(s.cursor->IsTouchOnCanvas());
  EXPECT_EQ(s.cursor->object().position(), ember::SimUI_Cursor::kParkedPosition);
  s.move(3, 0);  // slid off the panel onto "Beside": still the panel's touch
  s.frames(3);
  s.up();
  s.frames(3);
  EXPECT_TRUE(calls.empty()) << calls.front();
  EXPECT_EQ(probe->taps, 0) << "a touch the canvas took is no tap in the world";

  s.down(3, 0);  // a new touch beside the panel
  s.frames(3);
  s.up();
  s.frames(2);
  EXPECT_EQ(calls, (Calls{"Beside.enter", "Beside.click"}));
  EXPECT_GE(probe->taps, 1);
}

TEST(TouchLayer, OnlyTheTopLayersOwnControlsReact) {
  TouchScene s;
  Calls calls;
  SimUI_TouchLayer* window = nullptr;
  s.game.build([&] {
    control(calls, "Beneath", {0, 0, 0});
    eng::Object* overlay = eng::createObject("Overlay");  // all of the middle, order 1
    auto* veil = overlay->addComponent<SimUI_TouchLayer>();
    veil->_triggerSize = {10, 10};
    veil->Order = 1;
    control(calls, "Restart", {0, 0, 0}, overlay);
    eng::Object* windowRoot = eng::createObject("Window");  // over the right part, order 2
    control(calls, "Next", {2, 0, 0}, windowRoot);
    eng::Object* look = eng::createObject("Look", windowRoot);
    window = look->addComponent<SimUI_TouchLayer>();
    window->_triggerSize = {2, 2};
    window->_triggerCenter = {2, 0};
    window->Order = 2;
    window->Controls = windowRoot;  // its control is beside its look, under the same root
    control(calls, "UnderWindow", {2, 0, 0}, overlay);
  });
  s.frames(2);

  struct Row {
    const char* what;
    float x;
    bool windowShown;
    Calls reacted;
  };
  const Row rows[] = {
      {"the overlay's own control", 0, true, {"Restart.enter", "Restart.click"}},
      {"the window above the overlay", 2, true, {"Next.enter", "Next.click"}},
      {"the overlay where the window is folded away", 2, false, {"UnderWindow.enter", "UnderWindow.click"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    window->object().setActive(row.windowShown);
    calls.clear();
    s.down(row.x, 0);
    s.frames(3);
    s.up();
    s.frames(3);
    EXPECT_EQ(calls, row.reacted);
  }
}

}  // namespace
