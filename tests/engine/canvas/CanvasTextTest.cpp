// Canvas text with the fixed headless metrics (size 20: CJK 20 wide, Latin 10, lines 25 high):
// wrapping at the rectangle's width, preferred height and links found from screen points.

#include "tests/engine/canvas/CanvasTestSupport.h"

#include "engine/canvas/CanvasText.h"
#include "engine/test/TestGame.h"
#include "engine/text/Fonts.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

struct TextFixture {
  TextFixture() { text->size = 20; }
  bool fixedMetrics = (Fonts::reset(), true);  // a backend made by an earlier test may have installed a real font
  test::Game game;
  Canvas* canvas = Canvas::create();
  RectTransform* rect = test::placed("Policy", &canvas->object(), {100, 500, 200, 100});  // top at y 600
  CanvasText* text = rect->object().addComponent<CanvasText>();
};

TEST(CanvasText, PreferredHeightFollowsTheRectangleWidth) {
  TextFixture f;
  f.text->text = "隐私政策隐私政策隐私政策隐私政策";  // 16 characters, 320 wide
  EXPECT_EQ(f.text->preferredHeight(), 50);
  f.rect->setSizeWithCurrentAnchors(Axis::Horizontal, 100);
  EXPECT_EQ(f.text->preferredHeight(), 100);
  f.text->wrap = false;
  EXPECT_EQ(f.text->preferredHeight(), 25);
  EXPECT_EQ(f.text->preferredWidth(), 320);
}

TEST(CanvasText, LinkIsFoundAtAScreenPointAndNothingOutsideIt) {
  TextFixture f;
  // Line 1 "read the policy and" with "policy" from x 90 to 150 of the box; line 2 "terms".
  f.text->text = "read the <link=\"https://example.org/p\">policy</link> and <link=\"t\">terms</link>";
  struct Case {
    Vec2 screen;
    std::optional<std::string> id;
  };
  const Case cases[] = {
      {{100 + 95, 600 - 10}, "https://example.org/p"},
      {{100 + 85, 600 - 10}, std::nullopt},   // "the "
      {{100 + 155, 600 - 10}, std::nullopt},  // past the end of "policy"
      {{100 + 45, 600 - 30}, "t"},            // second line
      {{100 + 95, 600 + 5}, std::nullopt},    // above the text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y);
    EXPECT_EQ(f.text->linkAt(c.screen), c.id);
  }
}

TEST(CanvasText, VerticalAlignmentMovesTheLinkBoxes) {
  TextFixture f;
  f.text->text = "<link=\"x\">ok</link>";  // one line, 25 high, in a 100 high rectangle
  f.text->verticalAlign = VAlign::Middle;
  EXPECT_EQ(f.text->linkAt({105, 600 - 10}), std::nullopt);
  EXPECT_EQ(f.text->linkAt({105, 550}), "x");
  f.text->verticalAlign = VAlign::Bottom;
  EXPECT_EQ(f.text->linkAt({105, 510}), "x");
}

}  // namespace
}  // namespace eng
