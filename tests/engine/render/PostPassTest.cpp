// Post pass: drawn only while a material is set; the scan lines read their two parameters.

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/PostPass.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

class PostPassTest : public ::testing::Test {
 protected:
  // The game owns the camera; the pointer stays good as long as the fixture's game does.
  PostPassTest() { camera = game.world().createObject("cam")->addComponent<Camera>(); }
  DrawList draw() { return buildDrawList(game.world(), {1920, 1080}); }
  test::Game game;
  Camera* camera;
};

TEST_F(PostPassTest, NothingIsDrawnWhileNoMaterialIsSet) {
  EXPECT_TRUE(draw().commands.empty());
  camera->postMaterial = std::make_shared<Material>("Unlit", Color{0, 0, 0, 0.5f});
  // The world holds nothing but the camera, so every command in the list comes from the post pass.
  EXPECT_EQ(draw().commands.size(), 1u);
  camera->postMaterial = nullptr;
  EXPECT_TRUE(draw().commands.empty());
}

TEST_F(PostPassTest, ScanLinesDrawCountBandsShiftedByOffset) {
  auto m = std::make_shared<Material>("ScanLines", Color{0, 0, 0, 0.3f});
  m->setFloat("_ScanLineCount", 108);  // a 10-pixel period on 1080
  // The offset is a fraction of a period, not pixels: 0.5 of 10 px moves the bands down by 5.
  m->setFloat("_ScanLineOffset", 0.5f);
  camera->postMaterial = m;
  const DrawList list = draw();
  ASSERT_EQ(list.commands.size(), 1u);
  const auto& v = list.commands[0].vertices;
  // Each band is a quad of four vertices, with 0 on its top edge and 2 on its bottom edge. Reading
  // v[4], the second band's top, needs at least two bands.
  ASSERT_GE(v.size(), 8u);
  // Bands are 5 px tall, starting half a period down: 5..10, 15..20, ...
  EXPECT_FLOAT_EQ(v[0].position.y, 5);
  EXPECT_FLOAT_EQ(v[2].position.y, 10);
  EXPECT_FLOAT_EQ(v[4].position.y, 15);
  float covered = 0;
  for (std::size_t q = 0; q < v.size(); q += 4) covered += v[q + 2].position.y - v[q].position.y;
  // 108 bands of 5 px make 540.
  EXPECT_NEAR(covered, 540, 1e-2);  // half the screen, whatever the offset
}

TEST_F(PostPassTest, OffsetWrapsIntoOnePeriod) {
  auto m = std::make_shared<Material>("ScanLines", Color{0, 0, 0, 0.3f});
  m->setFloat("_ScanLineCount", 108);
  camera->postMaterial = m;
  m->setFloat("_ScanLineOffset", 0.25f);
  // Copied, not bound by reference, because the draw list is a temporary that ends with this
  // statement.
  const auto a = draw().commands.at(0).vertices;
  // 3.25 is three whole periods plus 0.25, so both offsets shift the bands by 2.5 px.
  m->setFloat("_ScanLineOffset", 3.25f);
  const auto b = draw().commands.at(0).vertices;
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i].position.y, b[i].position.y, 1e-3);
}

TEST_F(PostPassTest, UnknownShaderIsLoggedAndTheFrameStillDrawn) {
  // The material accepts any shader name; an unknown one only comes to light when the post pass is
  // drawn.
  camera->postMaterial = std::make_shared<Material>("Bloom");
  EXPECT_TRUE(draw().commands.empty());
  EXPECT_TRUE(game.logContains("no shader \"Bloom\""));
  EXPECT_TRUE(game.logContains("PostPass::addShader"));
}

}  // namespace
}  // namespace eng
