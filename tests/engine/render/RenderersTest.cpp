// What the render components emit: sprite quads through the transform and pivot, lines in local
// or world space, particles in their start colour, frames as rects or, turned, as triangles.

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

class Renderers : public ::testing::Test {
 protected:
  Renderers() { game.world().createObject("cam")->addComponent<Camera>(); }  // 100 px a unit, centre 960,540
  DrawList draw() { return buildDrawList(game.world(), {1920, 1080}); }
  test::Game game;
};

void expectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
}

TEST_F(Renderers, SpriteQuadFollowsPivotScaleAndTurn) {
  // At 100 pixels a unit this image is 1 x 0.5 units, which the default camera shows at 100 x 50
  // layout pixels.
  auto image = std::make_shared<Image>(100, 50);
  struct Case {
    const char* what;
    Vec2 pivot;
    Vec3 position;
    Vec3 scale;
    float degrees;
    // Layout y runs down while world y runs up, so moving up by one unit takes 100 px off y. In
    // the quarter turn the top-left corner (-0.5, 0.25) goes to (-0.25, -0.5), which is 25 px left
    // of the centre and 50 px below it: (935, 590).
    Vec2 topLeft, bottomRight;  // corners 0 and 2 of the quad, layout pixels
  };
  const Case cases[] = {
      {"centred at the origin", {0.5f, 0.5f}, {0, 0}, {1, 1, 1}, 0, {910, 515}, {1010, 565}},
      {"moved and scaled", {0.5f, 0.5f}, {1, 1}, {2, 2, 1}, 0, {960, 390}, {1160, 490}},
      {"bottom-left pivot", {0, 0}, {0, 0}, {1, 1, 1}, 0, {960, 490}, {1060, 540}},
      {"a quarter turn", {0.5f, 0.5f}, {0, 0}, {1, 1, 1}, 90, {935, 590}, {985, 490}},
  };
  Object* o = game.world().createObject("sprite");
  auto* r = o->addComponent<SpriteRenderer>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The empty rectangle stands for the whole image: the expected corners span all 100 x 50
    // pixels.
    r->sprite = std::make_shared<const Sprite>("s", image, IntRect{}, 100, c.pivot);
    o->setLocalPosition(c.position);
    o->setLocalScale(c.scale);
    o->setLocalRotation(c.degrees);
    const DrawList list = draw();
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& v = list.commands[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    expectNear(v[0].position, c.topLeft);
    expectNear(v[2].position, c.bottomRight);
    EXPECT_EQ(list.commands[0].image, image);
  }
}

TEST_F(Renderers, LinePointsAreLocalUnlessInWorldSpace) {
  Object* o = game.world().createObject("line");
  o->setLocalPosition({2, 0});
  auto* l = o->addComponent<LineRenderer>();
  l->points = {{0, 0}, {1, 0}};
  l->width = 0.1f;  // 10 px
  auto xSpan = [&] {
    const DrawList list = draw();
    const auto& v = list.commands.at(0).vertices;
    // The start values lie far outside the screen, so the first vertex replaces both.
    float lo = 1e9f, hi = -1e9f;
    for (const Vertex& x : v) {
      lo = std::min(lo, x.position.x);
      hi = std::max(hi, x.position.x);
    }
    return Vec2{lo, hi};
  };
  // The object's x of 2 puts the points at 2 and 3, so 960 + 200 and 960 + 300. The span ends
  // exactly at the points: the stroke's width does not lengthen the line.
  expectNear(xSpan(), {1160, 1260});  // moved with the object
  // The points are now taken as world positions and the object's own position no longer counts.
  l->useWorldSpace = true;
  expectNear(xSpan(), {960, 1060});
}

TEST_F(Renderers, ParticlesShowTheStartColourAsWrittenAtAnyTime) {
  auto* fx = game.world().createObject("ball")->addComponent<ParticleEffect>();
  fx->particles = {{0, 0}, {1, 0}, {2, 0}};
  fx->startColor = {1, 0, 0, 1};
  DrawList list = draw();
  ASSERT_EQ(list.commands.size(), 2u);  // halo and disc, then the highlights
  // Three particles with one quad of four vertices each.
  EXPECT_EQ(list.commands[0].vertices.size(), 12u);
  EXPECT_EQ(list.commands[0].vertices[0].color, (Color{1, 0, 0, 1}));
  fx->startColor = {0, 0, 1, 0.5f};
  list = draw();
  // The colour is read whenever the list is built, so a change also reaches particles that are
  // already there.
  EXPECT_EQ(list.commands[0].vertices[0].color, (Color{0, 0, 1, 0.5f}));
  fx->startColor.a = 0;  // faded out: nothing drawn
  EXPECT_TRUE(draw().commands.empty());
}

// Pixel area covered by a command's triangles.
float area(const DrawCommand& c) {
  float sum = 0;
  // Half the cross product of two edges is a triangle's area; the absolute value makes the winding
  // irrelevant. Overlapping triangles count twice, so a fill that covers a spot twice shows up as
  // too large an area.
  for (std::size_t i = 0; i + 2 < c.indices.size(); i += 3) {
    const Vec2 a = c.vertices.at(static_cast<std::size_t>(c.indices[i])).position;
    const Vec2 b = c.vertices.at(static_cast<std::size_t>(c.indices[i + 1])).position;
    const Vec2 d = c.vertices.at(static_cast<std::size_t>(c.indices[i + 2])).position;
    sum += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
  }
  return sum;
}

TEST_F(Renderers, CutCornerFillCoversTheSameAreaAsRectsOrTurned) {
  Object* o = game.world().createObject("panel");
  auto* f = o->addComponent<FrameRenderer>();
  f->size = {2, 1};  // 200 x 100 px
  f->cut = 0.2f;     // 20 px off two corners
  f->corners = FrameRenderer::kTopLeft | FrameRenderer::kBottomRight;
  f->fillColor = {0, 1, 0, 1};
  // Without an outline only the fill adds to the area.
  f->lineWidth = 0;
  // Each cut removes a right triangle with 20 px legs, 200 square px, which leaves 19600.
  const float expected = 200 * 100 - 2 * (20 * 20 / 2.0f);
  auto covered = [&] {
    float sum = 0;
    // Sums over all commands, so the result does not depend on how many pieces the fill is split
    // into.
    for (const auto& c : draw().commands) sum += area(c);
    return sum;
  };
  EXPECT_NEAR(covered(), expected, 0.5f);
  // Turning keeps the area, so the same number must come out although the frame can no longer be
  // built from upright rects.
  o->setLocalRotation(30);  // the fan path
  EXPECT_NEAR(covered(), expected, 0.5f);
}

TEST_F(Renderers, DashedFrameDrawsGaps) {
  auto* f = game.world().createObject("slot")->addComponent<FrameRenderer>();
  f->size = {1, 1};  // 400 px of outline
  f->lineWidth = 0.02f;
  // The lambda runs at once, while no dash is set yet; measured after the next two lines it would
  // no longer be the solid outline.
  const float solid = [&] {
    float s = 0;
    for (const auto& c : draw().commands) s += area(c);
    return s;
  }();
  f->dash = 0.06f;
  f->gap = 0.04f;
  float dashed = 0;
  for (const auto& c : draw().commands) dashed += area(c);
  // A dash of 6 px and a gap of 4 px ink 6 of every 10 px, and 400 px hold 40 whole periods. The
  // tolerance leaves room for dashes that turn a corner.
  EXPECT_NEAR(dashed / solid, 0.6f, 0.05f);
}

}  // namespace
}  // namespace eng
