// What the canvas and the world text put in the frame's draw list (headless: rectangles only, no
// glyphs): hierarchy order, the flip to layout pixels (y down), the cut of a mask, and world text
// sorted among sprites while the canvas draws over the world.

#include "tests/engine/canvas/CanvasTestSupport.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/RectMask.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestGame.h"
#include "engine/text/TextRenderer.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Grows a box from the first vertex over the rest, so the result does not depend on vertex order.
// A command without vertices makes at(0) throw instead of passing as an empty rectangle.
Rect boundsOf(const DrawCommand& c) {
  Vec2 lo = c.vertices.at(0).position, hi = lo;
  for (const auto& v : c.vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  }
  return Rect::fromMinMax(lo, hi);
}

TEST(CanvasDraw, ElementsDrawInHierarchyOrderInLayoutPixels) {
  test::Game game;
  Canvas* canvas = Canvas::create();
  RectTransform* panel = test::placedImage("Panel", &canvas->object(), {100, 80, 400, 300});
  test::placedImage("Child", &panel->object(), {10, 10, 50, 50});
  test::placedImage("Sibling", &canvas->object(), {0, 0, 20, 20});
  const DrawList list = buildDrawList(game.world(), {1920, 1080});
  // The canvas itself adds no command, so three images give three. Fatal on a mismatch, because
  // the lines below index into the list.
  ASSERT_EQ(list.commands.size(), 3u);
  EXPECT_EQ(list.commands[0].source, &panel->object());
  EXPECT_EQ(boundsOf(list.commands[0]), (Rect{100, 1080 - 380, 400, 300}));  // y flipped: top-left origin
  // The child's offset adds to the panel's: bottom 80 + 10 = 90, top 140, so its upper edge lies
  // 1080 - 140 = 940 pixels down.
  EXPECT_EQ(boundsOf(list.commands[1]), (Rect{110, 1080 - 140, 50, 50}));
  EXPECT_EQ(boundsOf(list.commands[2]), (Rect{0, 1060, 20, 20}));
}

TEST(CanvasDraw, MaskCutsWhatLiesOutsideIt) {
  test::Game game;
  Canvas* canvas = Canvas::create();
  RectTransform* viewport = test::placed("Viewport", &canvas->object(), {100, 100, 200, 200});
  viewport->object().addComponent<RectMask>();
  test::placedImage("Half out", &viewport->object(), {100, -50, 200, 100});  // screen x 200-400, y 50-150
  test::placedImage("All out", &viewport->object(), {0, 300, 50, 50});
  const DrawList list = buildDrawList(game.world(), {1920, 1080});
  // The mask covers 100 to 300 on both axes. "All out" starts at y 400 and gives no command at
  // all, not an empty one; the viewport has no image of its own to draw.
  ASSERT_EQ(list.commands.size(), 1u);
  // x 200-400 is cut to 200-300 and y 50-150 to 100-150, which leaves 100 by 50 with its top at
  // 150.
  EXPECT_EQ(boundsOf(list.commands[0]), (Rect{200, 1080 - 150, 100, 50}));
}

TEST(CanvasDraw, WorldTextSortsWithSpritesAndTheCanvasDrawsOverTheWorld) {
  SortingLayers::define({"Default", "Above"});
  test::Game game;
  Canvas* canvas = Canvas::create();
  test::placedImage("Panel", &canvas->object(), {0, 0, 10, 10});
  createObject("Main Camera")->addComponent<Camera>();
  auto* text = createObject("Label")->addComponent<TextRenderer>();
  // The text is created before the sprite "Below" but has the higher order, so creation order
  // alone would give the wrong result.
  text->sortingOrder = 5;
  auto* below = createObject("Below")->addComponent<SpriteRenderer>();
  below->sortingOrder = 3;
  auto* above = createObject("Above")->addComponent<SpriteRenderer>();
  // No sorting order is set here: the later layer alone must put this sprite after the text's 5.
  above->setSortingLayer("Above");
  const auto order = drawOrder(game.world());
  // The order is already copied into a local, so resetting the shared layers cannot change what is
  // compared.
  SortingLayers::reset();
  EXPECT_EQ(order, (std::vector<const Drawable*>{below, text, above, canvas}));
}

}  // namespace
}  // namespace eng
