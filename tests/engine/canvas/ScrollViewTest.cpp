// Scroll view: the vertical scrollbar's value (1 at the top) follows dragging the content,
// dragging the handle, pressing the track and the scroll wheel, and stops at both ends.
// Viewport 400 high, content 1000: 600 of travel, so 60 canvas units move the value by 0.1.

#include "tests/engine/canvas/CanvasTestSupport.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/ScrollView.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

struct ScrollFixture {
  test::Game game;
  Canvas* canvas = Canvas::create();
  ScrollView* view = nullptr;
  Scrollbar* bar = nullptr;
  RectTransform* content = nullptr;
  std::vector<float> heard;

  ScrollFixture() {
    RectTransform* root = test::placed("Scroll View", &canvas->object(), {100, 100, 520, 400});
    view = root->object().addComponent<ScrollView>();
    RectTransform* viewport = test::placedImage("Viewport", &root->object(), {0, 0, 500, 400});
    viewport->object().addComponent<RectMask>();
    content = RectTransform::create("Content", &viewport->object());
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1});
    content->setSizeDelta({0, 1000});
    RectTransform* barRect = test::placedImage("Scrollbar", &root->object(), {500, 0, 20, 400});
    bar = barRect->object().addComponent<Scrollbar>();
    RectTransform* handle = RectTransform::create("Handle", &barRect->object());
    handle->object().addComponent<CanvasImage>();
    handle->setSizeDelta({0, 0});
    bar->setHandle(handle);
    view->viewport = viewport;
    view->content = content;
    view->setVerticalScrollbar(bar);
    bar->onValueChanged.add([this](float v) { heard.push_back(v); });
    game.runFrame();
  }
  float contentTop() const { return content->screenRect().y + content->screenRect().h; }
  void drag(Vec2 from, Vec2 to) {
    game.touchDown(from);
    game.runFrame();
    game.touchMove(to);
    game.runFrame();
    game.touchUp();
    game.runFrame();
  }
};

TEST(ScrollView, StartsAtTheTopWithTheHandleSizedToTheView) {
  ScrollFixture f;
  EXPECT_EQ(f.bar->value(), 1);
  EXPECT_FLOAT_EQ(f.bar->size(), 0.4f);
  EXPECT_EQ(f.contentTop(), 500);  // the viewport's top
  EXPECT_TRUE(f.heard.empty());    // binding the scrollbar calls nobody
  const Rect handle = f.bar->handle()->screenRect();
  EXPECT_FLOAT_EQ(handle.y + handle.h, 500);
  EXPECT_FLOAT_EQ(handle.h, 160);
}

TEST(ScrollView, WheelMovesTheValueAndStopsAtTheEnds) {
  ScrollFixture f;
  struct Step {
    float wheel;
    float value;
  };
  const Step steps[] = {
      {-0.15f, 0.9f},           // toward the bottom: the content rises 60
      {-0.75f, 0.4f}, {-5, 0},  // past the bottom: held there
      {-0.1f, 0},               // nothing left to scroll
      {0.3f, 0.2f},             // back toward the top
      {9, 1},
  };
  f.game.touchDown({300, 300});  // the pointer over the content; held still, so no drag
  for (const auto& s : steps) {
    SCOPED_TRACE(s.wheel);
    f.game.scroll(s.wheel);
    f.game.runFrame();
    EXPECT_NEAR(f.bar->value(), s.value, 1e-5);
  }
  ASSERT_EQ(f.heard.size(), 5u);  // the step that could not move called nobody
  EXPECT_NEAR(f.heard.back(), 1, 1e-5);
}

TEST(ScrollView, TopToBottomScrollbarCountsFromTheTop) {
  ScrollFixture f;
  f.bar->setDirection(Scrollbar::Direction::TopToBottom);
  EXPECT_EQ(f.bar->value(), 0);  // the content is at the top
  EXPECT_NEAR(f.bar->handle()->screenRect().y + f.bar->handle()->screenRect().h, 500, 1e-3);  // handle unmoved
  f.game.touchDown({300, 300});
  f.game.scroll(-0.45f);  // 180 toward the bottom
  f.game.runFrame();
  EXPECT_NEAR(f.bar->value(), 0.3f, 1e-5);
  ASSERT_EQ(f.heard.size(), 1u);
  EXPECT_NEAR(f.heard[0], 0.3f, 1e-5);
  f.bar->setValue(1);  // the scrollbar moved by code: the content follows to the bottom
  EXPECT_NEAR(f.contentTop(), 500 + 600, 1e-3);
}

TEST(ScrollView, WheelOutsideTheViewScrollsNothing) {
  ScrollFixture f;
  f.game.touchDown({900, 900});
  f.game.scroll(-0.1f);
  f.game.runFrame();
  EXPECT_EQ(f.bar->value(), 1);
}

TEST(ScrollView, DraggingTheContentMovesTheValue) {
  ScrollFixture f;
  f.drag({300, 200}, {300, 500});  // push the content up by 300 screen pixels
  EXPECT_NEAR(f.bar->value(), 0.5f, 1e-5);
  EXPECT_EQ(f.contentTop(), 800);
  f.drag({300, 200}, {300, 900});  // past the end: held at the bottom
  EXPECT_NEAR(f.bar->value(), 0, 1e-5);
  ASSERT_FALSE(f.heard.empty());
  EXPECT_NEAR(f.heard.back(), 0, 1e-5);
}

TEST(ScrollView, DraggingTheHandleMovesTheContent) {
  ScrollFixture f;
  // Handle 160 of a 400 track: 240 of travel. Grab it and pull it down 120.
  f.drag({610, 450}, {610, 330});
  EXPECT_NEAR(f.bar->value(), 0.5f, 1e-5);
  EXPECT_NEAR(f.contentTop(), 800, 1e-3);
}

TEST(ScrollView, PressOnTheTrackMovesOneHandleLength) {
  ScrollFixture f;
  f.game.tap({610, 110});  // below the handle
  EXPECT_NEAR(f.bar->value(), 0.6f, 1e-5);
  EXPECT_NEAR(f.contentTop(), 500 + 240, 1e-3);
}

TEST(ScrollView, ResizedContentIsHeldInsideItsEndsAndTheValueFollows) {
  ScrollFixture f;
  f.game.touchDown({300, 300});
  f.game.scroll(-2);  // to the bottom
  f.game.runFrame();
  f.game.touchUp();
  f.game.runFrame();
  ASSERT_NEAR(f.bar->value(), 0, 1e-5);
  f.content->setSizeWithCurrentAnchors(Axis::Vertical, 300);  // now it fits
  f.game.runFrame();
  EXPECT_EQ(f.bar->value(), 1);
  EXPECT_EQ(f.bar->size(), 1);
  EXPECT_EQ(f.contentTop(), 500);
}

TEST(ScrollView, DragThatStartsOnAButtonScrollsWithoutClicking) {
  ScrollFixture f;
  int clicks = 0;
  RectTransform* b = test::placedImage("Row", &f.content->object(), {0, 700, 500, 100});  // screen y 200 to 300
  b->object().addComponent<Button>()->onClick.add([&] { ++clicks; });
  f.game.runFrame();
  f.drag({200, 250}, {200, 350});
  EXPECT_EQ(clicks, 0);
  EXPECT_LT(f.bar->value(), 1);
  f.game.tap({200, 380});  // the row has moved up 100; a plain tap on it clicks
  EXPECT_EQ(clicks, 1);
}

TEST(ScrollView, MaskKeepsThePointerOffContentScrolledOutOfView) {
  ScrollFixture f;
  int clicks = 0;
  RectTransform* b = test::placedImage("Low row", &f.content->object(), {0, 500, 500, 100});  // just below the view
  b->object().addComponent<Button>()->onClick.add([&] { ++clicks; });
  f.game.runFrame();
  f.game.tap({200, 50});  // below the viewport, where the row lies hidden
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace eng
