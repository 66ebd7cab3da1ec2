// Draw order: (stage, sorting layer, order, creation), the post pass between the stages, and what
// is left out (disabled, inactive, no camera).

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

// An overlay drawable (as the screen canvas will be): one rect in layout pixels.
class OverlayProbe final : public Drawable {
 public:
  // The overlay stage comes after the world stage and the post pass, and needs no camera.
  DrawStage stage() const override { return DrawStage::Overlay; }
  void emit(DrawContext& ctx) const override { ctx.begin().addRect(0, 0, 10, 10, {}); }
};

class DrawOrder : public ::testing::Test {
 protected:
  // The list order is the draw order: Background is furthest back, Above in front. The table is
  // shared by the whole process, so TearDown has to reset it or these layers would leak into later
  // tests.
  void SetUp() override { SortingLayers::define({"Background", "Default", "Above"}); }
  void TearDown() override { SortingLayers::reset(); }

  // Without a post material the camera adds no command, so its name stays out of drawnNames() in
  // most tests here.
  Object* camera() {
    Object* o = game.world().createObject("Main Camera");
    o->addComponent<Camera>();
    return o;
  }
  FrameRenderer* frame(const std::string& name, const std::string& layer, int order) {
    auto* f = game.world().createObject(name)->addComponent<FrameRenderer>();
    // Throws for a layer that is not defined, so this helper relies on SetUp having run.
    f->setSortingLayer(layer);
    f->sortingOrder = order;
    return f;
  }
  // Names of the objects that emitted the commands, in draw order, one entry per object.
  std::vector<std::string> drawnNames() {
    std::vector<std::string> names;
    // Builds the list straight from the world's present state; no frame has to run between a
    // change and this call.
    for (const auto& c : buildDrawList(game.world(), {1920, 1080}).commands) {
      const std::string n = c.source ? c.source->name() : "?";
      // Only neighbouring repeats are merged. An object whose commands were split by another
      // object's would be listed twice, so a broken order still shows.
      if (names.empty() || names.back() != n) names.push_back(n);
    }
    return names;
  }

  test::Game game;
};

TEST_F(DrawOrder, LayerThenOrderThenCreation) {
  camera();
  game.build([&] {
    frame("above0", "Above", 0);
    frame("default5", "Default", 5);
    frame("background9", "Background", 9);
    frame("defaultMinus1", "Default", -1);
    frame("default5Later", "Default", 5);
    frame("above10000", "Above", 10000);
  });
  // The layer outranks the order: background9 stays behind defaultMinus1 although 9 is greater
  // than -1. The two drawables with order 5 tie and fall back to creation order.
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"background9", "defaultMinus1", "default5", "default5Later",
                                                    "above0", "above10000"}));
}

TEST_F(DrawOrder, ChangingOrderAtRunTimeMovesTheDrawableNextFrame) {
  camera();
  FrameRenderer* a = frame("a", "Default", 0);
  frame("b", "Default", 0);
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"a", "b"}));
  // Both had order 0, so a came first by creation. Order 1 now beats that tie-break.
  a->sortingOrder = 1;  // the held plugin jumps above its neighbours this way
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(DrawOrder, DisabledInactiveAndDestroyedDrawNothing) {
  camera();
  frame("shown", "Default", 0);
  frame("disabled", "Default", 0)->setEnabled(false);
  frame("inactive", "Default", 0)->object().setActive(false);
  Object* gone = &frame("gone", "Default", 0)->object();
  // No frame runs before the list is built, so the object still exists then and the builder itself
  // has to leave it out.
  game.world().destroy(gone);  // pending destruction until the frame's Destroy phase
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawOrder, PostPassSitsBetweenWorldAndOverlay) {
  Object* cam = camera();
  cam->getComponent<Camera>()->postMaterial = std::make_shared<Material>("Unlit", Color{0, 0, 0, 0.5f});
  // The overlay is created before the world frame, and that frame has a high layer and order.
  // Neither may matter, because the stage is compared first.
  game.world().createObject("overlay")->addComponent<OverlayProbe>();
  frame("world", "Above", 100);
  // The post pass command has the camera's object as its source, hence the name "Main Camera" in
  // the middle.
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"world", "Main Camera", "overlay"}));
}

TEST_F(DrawOrder, WithoutACameraOnlyTheOverlayIsDrawn) {
  frame("world", "Default", 0);
  game.world().createObject("overlay")->addComponent<OverlayProbe>();
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"overlay"}));
}

TEST_F(DrawOrder, UnknownSortingLayerIsRefusedWithTheFix) {
  auto* f = game.world().createObject("x")->addComponent<FrameRenderer>();
  try {
    f->setSortingLayer("Nope");
    // Reached only if nothing was thrown. FAIL records the failure and returns from the test, so
    // the layer check below is then skipped.
    FAIL() << "expected UsageError";
  } catch (const UsageError& e) {
    EXPECT_NE(std::string(e.what()).find("SortingLayers::define"), std::string::npos) << e.what();
  }
  // A refused name must leave the previous layer in place, not a half-made change.
  EXPECT_EQ(f->sortingLayer(), "Default");
}

TEST_F(DrawOrder, DrawableWhoseEmitThrowsIsLoggedAndTheRestDrawn) {
  class Broken final : public Drawable {
   public:
    // The exception has to be caught for each drawable separately; caught around the whole pass,
    // it could cost the other drawables their place in the frame.
    void emit(DrawContext&) const override { throw std::runtime_error("bad shape"); }
  };
  camera();
  game.world().createObject("broken")->addComponent<Broken>();
  frame("fine", "Default", 0);
  EXPECT_EQ(drawnNames(), (std::vector<std::string>{"fine"}));
  EXPECT_TRUE(game.logContains("bad shape"));
  // The log entry must name the object and the phase, so that the faulty drawable can be found.
  EXPECT_TRUE(game.logContains("on \"broken\" (Draw)"));
}

}  // namespace
}  // namespace eng
