// World text: anchoring by the two alignments and links found from world points.

#include "engine/core/Object.h"
#include "engine/test/TestGame.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextRenderer.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(TextRenderer, AlignmentsChooseWhichPointOfTheBoxSitsOnThePosition) {
  Fonts::reset();  // the fixed metrics, whatever an earlier test installed
  test::Game game;
  auto* t = createObject("Label")->addComponent<TextRenderer>();
  t->size = 0.4f;  // Latin 0.2 wide, lines 0.5 high
  t->text = "ab\nabcd";
  struct Case {
    HAlign h;
    VAlign v;
    Vec2 topLeft;
  };
  const Case cases[] = {
      {HAlign::Left, VAlign::Top, {0, 0}},
      {HAlign::Center, VAlign::Middle, {-0.4f, 0.5f}},
      {HAlign::Right, VAlign::Bottom, {-0.8f, 1.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.h));
    t->align = c.h;
    t->verticalAlign = c.v;
    EXPECT_NEAR(t->boxTopLeft().x, c.topLeft.x, 1e-6);
    EXPECT_NEAR(t->boxTopLeft().y, c.topLeft.y, 1e-6);
  }
}

TEST(TextRenderer, LinkFoundAtAWorldPointWithTheObjectMovedAndScaled) {
  Fonts::reset();
  test::Game game;
  Object* o = createObject("Story");
  o->setLocalPosition({3, 2});
  o->setLocalScale({2, 2, 1});
  auto* t = o->addComponent<TextRenderer>();
  t->size = 0.4f;
  t->text = "go <link=\"next\">on</link>";  // "go " 0.6 wide, "on" from 0.6 to 1.0, line 0.5 high
  EXPECT_EQ(t->linkAt({3 + 2 * 0.7f, 2 - 2 * 0.2f, 0}), "next");
  EXPECT_EQ(t->linkAt({3 + 2 * 0.5f, 2 - 2 * 0.2f, 0}), std::nullopt);
  EXPECT_EQ(t->linkAt({3 + 2 * 0.7f, 2 + 0.1f, 0}), std::nullopt);  // above the first line
  t->text = "changed";                                              // the layout follows the text
  EXPECT_EQ(t->linkAt({3 + 2 * 0.7f, 2 - 2 * 0.2f, 0}), std::nullopt);
}

}  // namespace
}  // namespace eng
