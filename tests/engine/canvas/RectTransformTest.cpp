// RectTransform: anchors, offsets, pivot and the canvas's fit of the reference resolution.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

TEST(RectTransform, PanelStretchedByAnchorsWithZeroOffsetsFillsItsParent) {
  struct Case {
    Vec2 screen;
    Rect expected;  // screen pixels of the full-stretch panel's child covering the right half
    float scale;
  };
  const Case cases[] = {
      {{1920, 1080}, {960, 0, 960, 1080}, 1},
      {{3840, 2160}, {1920, 0, 1920, 2160}, 2},  // the reference resolution scaled up
      {{1920, 1200}, {960, 0, 960, 1200}, 1},    // taller screen: the canvas grows, the scale fits the width
      {{960, 1080}, {480, 0, 480, 1080}, 0.5f},  // narrower screen: scaled down to fit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    test::Game game;
    game.backend().setScreenSize(c.screen);
    Canvas* canvas = Canvas::create();
    RectTransform* panel = RectTransform::create("Panel", &canvas->object());
    panel->setAnchors({0, 0}, {1, 1});
    panel->setOffsetMin({0, 0});
    panel->setOffsetMax({0, 0});
    RectTransform* half = RectTransform::create("Half", &panel->object());
    half->setAnchors({0.5f, 0}, {1, 1});
    half->setOffsetMin({0, 0});
    half->setOffsetMax({0, 0});
    EXPECT_EQ(canvas->scaleFactor(), c.scale);
    EXPECT_EQ(panel->screenRect(), (Rect{0, 0, c.screen.x, c.screen.y}));
    EXPECT_EQ(half->screenRect(), c.expected);
  }
}

TEST(RectTransform, OffsetsMoveOnlyTheirOwnCorner) {
  test::Game game;
  Canvas* canvas = Canvas::create();
  RectTransform* r = RectTransform::create("R", &canvas->object());
  r->setAnchors({0, 0}, {1, 1});
  r->setOffsetMin({10, 20});
  r->setOffsetMax({-30, -40});
  EXPECT_EQ(r->screenRect(), (Rect{10, 20, 1920 - 40, 1080 - 60}));
  r->setOffsetMax({0, 0});  // the bottom-left corner stays
  EXPECT_EQ(r->screenRect(), (Rect{10, 20, 1910, 1060}));
}

TEST(RectTransform, PivotAnchoredPositionAndLocalPosition) {
  test::Game game;
  Canvas* canvas = Canvas::create();
  RectTransform* r = RectTransform::create("R", &canvas->object());
  r->setAnchors({1, 1}, {1, 1});  // top-right corner of the screen
  r->setPivot({1, 1});
  r->setSizeDelta({200, 100});
  r->setAnchoredPosition({-20, -10});
  EXPECT_EQ(r->screenRect(), (Rect{1700, 970, 200, 100}));
  EXPECT_EQ(r->localPosition(), (Vec3{940, 530, 0}));  // pivot from the canvas's centre
  // Local position (0, 0) puts the pivot on the parent's pivot, the centre.
  r->setLocalPosition({0, 0, 0});
  EXPECT_EQ(r->screenRect(), (Rect{760, 440, 200, 100}));
  EXPECT_EQ(r->object().position(), (Vec3{960, 540, 0}));
}

TEST(RectTransform, ShownPanelIsPlacedToFillByPositionScaleAndOffsets) {
  // How a panel is put under the canvas: local position 0, scale 1, both offsets 0.
  test::Game game;
  Canvas* canvas = Canvas::create();
  RectTransform* panel = RectTransform::create("Panel", nullptr);
  panel->setAnchors({0, 0}, {1, 1});
  panel->setSizeDelta({-300, 50});
  panel->setAnchoredPosition({77, -5});
  panel->object().setLocalScale({0.5f, 0.5f, 1});
  panel->object().setParent(&canvas->object(), false);
  panel->setLocalPosition({0, 0, 0});
  panel->object().setLocalScale({1, 1, 1});
  panel->setOffsetMin({0, 0});
  panel->setOffsetMax({0, 0});
  EXPECT_EQ(panel->screenRect(), (Rect{0, 0, 1920, 1080}));
}

TEST(RectTransform, SizeOnOneAxisKeepsThePivotInPlace) {
  test::Game game;
  Canvas* canvas = Canvas::create();
  RectTransform* content = RectTransform::create("Content", &canvas->object());
  content->setAnchors({0, 1}, {1, 1});  // stretched across, hanging from the top
  content->setPivot({0.5f, 1});
  content->setSizeDelta({0, 300});
  content->setSizeWithCurrentAnchors(Axis::Vertical, 900);
  EXPECT_EQ(content->screenRect(), (Rect{0, 180, 1920, 900}));
  content->setSizeWithCurrentAnchors(Axis::Horizontal, 1000);
  EXPECT_EQ(content->screenRect(), (Rect{460, 180, 1000, 900}));
}

TEST(RectTransform, ParentResizeReachesChildrenByTheNextFrame) {
  test::Game game;
  Canvas* canvas = Canvas::create();
  RectTransform* parent = RectTransform::create("P", &canvas->object());
  parent->setSizeDelta({400, 400});
  RectTransform* child = RectTransform::create("C", &parent->object());
  child->setAnchors({0, 0}, {1, 1});
  child->setSizeDelta({0, 0});
  game.backend().setScreenSize({3840, 2160});
  game.runFrame();
  EXPECT_EQ(child->screenRect(), (Rect{1520, 680, 800, 800}));
}

TEST(RectTransform, ResizeOfAnAncestorPlacesEveryLevelBelowAsItsOwnAnchorsSay) {
  // Four levels of stretched and pinned elements: after the top one is resized, each object's
  // position is what its own anchors give in its parent's new rect.
  test::Game game;
  Canvas* canvas = Canvas::create();
  RectTransform* top = RectTransform::create("Top", &canvas->object());
  top->setSizeDelta({800, 600});
  std::vector<RectTransform*> below;
  Object* parent = &top->object();
  for (int level = 0; level < 4; ++level) {
    RectTransform* stretched = RectTransform::create("S" + std::to_string(level), parent);
    stretched->setAnchors({0.1f, 0.2f}, {0.9f, 0.7f});
    stretched->setPivot({0.25f, 0.75f});
    stretched->setSizeDelta({-10, 6});
    RectTransform* pinned = RectTransform::create("P" + std::to_string(level), parent);
    pinned->setAnchors({1, 0}, {1, 0});
    pinned->setAnchoredPosition({-7, 3});
    below.push_back(stretched);
    below.push_back(pinned);
    parent = &stretched->object();
  }
  top->setSizeDelta({1000, 300});
  for (const RectTransform* r : below) {
    SCOPED_TRACE(r->object().name());
    EXPECT_EQ(r->object().localPosition(), r->localPosition());
  }
}

}  // namespace
}  // namespace eng
