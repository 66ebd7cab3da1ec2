// Overlap queries: the start-of-frame snapshot, layer filtering, box geometry and lifecycles.

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/Physics.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using eng::BoxCollider;
using eng::Vec2;

// Runs a function in its per-frame hook.
struct Probe final : eng::Component {
  static constexpr std::string_view kTypeName = "Probe";
  std::function<void()> update;

 protected:
  void onUpdate() override {
    if (update) update();
  }
};

bool hits(Vec2 center, Vec2 size, std::string_view layer) {
  return !eng::Physics::overlapBox(center, size, layer).empty();
}

// The case the snapshot exists for: a cursor that parks itself far away in the frame the finger
// lifts is still found by a control that asks later in that same frame.
TEST(Physics, OverlapInTheFrameAFingerLiftsStillFindsTheOldBox) {
  eng::test::Game game;
  eng::CollisionLayers::define("Cursor");
  std::vector<bool> foundAtButton, foundAtParking;
  game.build([&] {
    auto* cursor = eng::createObject("cursor");
    cursor->addComponent<BoxCollider>(Vec2{0.2f, 0.2f}, "Cursor");
    cursor->addComponent<Probe>()->update = [cursor] {  // created first, so its hook runs first
      if (eng::Input::touchCount() > 0 && eng::Input::touch(0).phase == eng::TouchPhase::Ended)
        cursor->setPosition({1000, 1000});
    };
    eng::createObject("button")->addComponent<Probe>()->update = [&] {
      foundAtButton.push_back(hits({0, 0}, {1, 1}, "Cursor"));
      foundAtParking.push_back(hits({1000, 1000}, {1, 1}, "Cursor"));
    };
  });
  game.touchDown({960, 540});
  game.runFrame();  // touch began
  game.touchUp();
  game.runFrame();  // touch ended: the cursor parks during this frame's per-frame hooks
  game.runFrame();
  EXPECT_EQ(foundAtButton, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(foundAtParking, (std::vector<bool>{false, false, true}));
}

TEST(Physics, QueriesFindOnlyTheirLayer) {
  eng::test::Game game;
  eng::CollisionLayers::define("Cursor");
  BoxCollider *plain = nullptr, *cursorHere = nullptr, *cursorThere = nullptr;
  game.build([&] {
    plain = eng::createObject("plain")->addComponent<BoxCollider>();
    cursorHere = eng::createObject("cursor here")->addComponent<BoxCollider>(Vec2{1, 1}, "Cursor");
    auto* there = eng::createObject("cursor there");
    there->setPosition({5, 0});
    cursorThere = there->addComponent<BoxCollider>(Vec2{1, 1}, "Cursor");
  });
  game.runFrame();
  struct Case {
    Vec2 at;
    std::string_view layer;
    std::vector<BoxCollider*> expected;
  };
  const Case cases[] = {
      {{0, 0}, "Cursor", {cursorHere}},
      {{0, 0}, "Default", {plain}},
      {{5, 0}, "Cursor", {cursorThere}},
      {{5, 0}, "Default", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + " on " + std::string(c.layer));
    EXPECT_EQ(eng::Physics::overlapBox(c.at, {0.5f, 0.5f}, c.layer), c.expected);
  }
  EXPECT_THROW(eng::Physics::overlapBox({0, 0}, {1, 1}, "Cursr"), eng::UsageError) << "a misspelt layer fails loudly";
}

TEST(Physics, TheBoxFollowsOffsetScaleAndParent) {
  eng::test::Game game;
  game.build([&] {
    auto* parent = eng::createObject("parent");
    parent->setPosition({8, 0});
    parent->setLocalScale({2, 2, 1});
    auto* child = eng::createObject("child", parent);
    child->setLocalPosition({1, 0});  // world (10, 0)
    auto* box = child->addComponent<BoxCollider>(Vec2{2, 1});
    box->offset = {1, 0};  // world centre (12, 0); world size 4 x 2: x in [10, 14], y in [-1, 1]
  });
  game.runFrame();
  struct Case {
    Vec2 at, size;
    bool hit;
  };
  const Case cases[] = {
      {{12, 0}, {0, 0}, true},      {{10, 0}, {0, 0}, true},     // a touching edge counts
      {{9.99f, 0}, {0, 0}, false},  {{14, 1}, {0, 0}, true},     // the far corner
      {{12, 1.01f}, {0, 0}, false}, {{8.5f, 0}, {2, 2}, false},  // [7.5, 9.5] stops short
      {{9, 0}, {2, 2}, true},       {{9, 0}, {-2, -2}, true},    // a negative size is its magnitude
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("query at " + std::to_string(c.at.x) + ", " + std::to_string(c.at.y) + " size " +
                 std::to_string(c.size.x));
    EXPECT_EQ(hits(c.at, c.size, "Default"), c.hit);
  }
}

TEST(Physics, CollidersJoinAndLeaveAtTheNextSnapshot) {
  eng::test::Game game;
  BoxCollider* box = nullptr;
  std::function<void()> duringFrame;
  std::vector<bool> seen;
  game.build([&] {
    eng::createObject("probe")->addComponent<Probe>()->update = [&] {
      if (duringFrame) std::exchange(duringFrame, nullptr)();
      seen.push_back(hits({0, 0}, {1, 1}, "Default"));
    };
  });
  EXPECT_FALSE(hits({0, 0}, {1, 1}, "Default")) << "before the first frame the snapshot is empty";
  game.runFrame();
  duringFrame = [&] { box = eng::createObject("late")->addComponent<BoxCollider>(); };
  game.runFrames(2);  // made during the frame: seen from the next one
  duringFrame = [&] { box->setEnabled(false); };
  game.runFrames(2);  // disabled during the frame: still seen in that frame
  duringFrame = [&] { box->setEnabled(true); };
  game.runFrames(2);
  duringFrame = [&] { eng::destroy(&box->object()); };
  game.runFrames(2);  // destroyed: gone once the Destroy phase has removed it
  EXPECT_EQ(seen, (std::vector<bool>{false, false, true, true, false, false, true, true, false}));
}

TEST(Physics, UndefinedLayersFailWhereTheyAreNamed) {
  eng::test::Game game;
  auto* o = eng::createObject("o");
  EXPECT_THROW(o->addComponent<BoxCollider>(Vec2{1, 1}, "Nowhere"), eng::UsageError);
  auto* box = o->addComponent<BoxCollider>();
  EXPECT_THROW(box->setLayer("Nowhere"), eng::UsageError);
  EXPECT_EQ(box->layer(), "Default");
  EXPECT_THROW(eng::CollisionLayers::define(""), eng::UsageError);
  EXPECT_EQ(eng::CollisionLayers::define("Twice"), eng::CollisionLayers::define("Twice"));
}

}  // namespace
