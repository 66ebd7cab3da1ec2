// Toggles: clicks flip the state, changes call the listeners, the check mark follows.

#include "tests/engine/canvas/CanvasTestSupport.h"

#include "engine/canvas/Toggle.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Toggle, ClicksFlipTheStateAndCallTheListenersWithIt) {
  test::Game game;
  Canvas* canvas = Canvas::create();
  RectTransform* box = test::placedImage("Box", &canvas->object(), {100, 100, 60, 60});
  auto* toggle = box->object().addComponent<Toggle>();
  auto* mark = test::placedImage("Check", &box->object(), {10, 10, 40, 40})->object().getComponent<CanvasImage>();
  toggle->checkmark = mark;
  std::vector<bool> heard;
  toggle->onValueChanged.add([&](bool on) { heard.push_back(on); });

  ASSERT_TRUE(toggle->isOn());
  // The box spans 100 to 160 and the mark 110 to 150, so this tap also lands on the mark, while it
  // is still shown.
  game.tap({120, 120});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(mark->enabled());
  game.tap({130, 130});  // on the check mark: a child without handlers
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->enabled());
  // One call for each change, carrying the new state: off after the first tap, on after the
  // second.
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST(Toggle, SettingTheSameStateOrWithoutNotifyCallsNobody) {
  test::Game game;
  Canvas* canvas = Canvas::create();
  auto* toggle = test::placedImage("Box", &canvas->object(), {0, 0, 60, 60})->object().addComponent<Toggle>();
  int calls = 0;
  toggle->onValueChanged.add([&](bool) { ++calls; });
  toggle->setIsOn(true);  // already on
  // Turns the toggle off silently, which makes the next setIsOn(true) a real change. Without this
  // step that call would be ignored like the first one.
  toggle->setIsOnWithoutNotify(false);
  EXPECT_EQ(calls, 0);
  toggle->setIsOn(true);
  EXPECT_EQ(calls, 1);
  toggle->interactable = false;
  game.tap({10, 10});
  // A tap that got through would have turned the toggle off and raised the count to 2.
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace eng
