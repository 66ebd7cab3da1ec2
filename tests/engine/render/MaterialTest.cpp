// Materials: a shared material's colour shows on every renderer using it; named floats are checked.

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Material, SharedColourShowsOnEveryLineUsingIt) {
  test::Game game;
  game.world().createObject("cam")->addComponent<Camera>();
  auto shared = std::make_shared<Material>("Unlit", Color{0, 1, 0, 1});
  auto* a = game.world().createObject("a")->addComponent<LineRenderer>();
  auto* b = game.world().createObject("b")->addComponent<LineRenderer>();
  for (auto* l : {a, b}) {
    l->points = {{0, 0}, {1, 0}};
    l->material = shared;
  }
  b->color = {1, 1, 1, 0.5f};  // b's own colour multiplies the material's

  shared->setColor({1, 0, 0, 1});  // one change, after both were built

  const DrawList list = buildDrawList(game.world(), {1920, 1080});
  ASSERT_EQ(list.commands.size(), 2u);
  for (const Vertex& v : list.commands[0].vertices) EXPECT_EQ(v.color, (Color{1, 0, 0, 1}));
  for (const Vertex& v : list.commands[1].vertices) EXPECT_EQ(v.color, (Color{1, 0, 0, 0.5f}));
}

TEST(Material, ReadingAFloatNeverSetNamesTheParameter) {
  Material m("ScanLines");
  m.setFloat("_ScanLineCount", 120);
  try {
    m.getFloat("_ScanLineOffset");
    FAIL() << "expected out_of_range";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("\"_ScanLineOffset\""), std::string::npos) << e.what();
  }
  EXPECT_FLOAT_EQ(m.floatOr("_ScanLineOffset", 0.25f), 0.25f);
}

}  // namespace
}  // namespace eng
