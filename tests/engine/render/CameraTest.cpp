// Camera: screen pixels (origin bottom-left, y up) to world points and back.

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Camera, ScreenToWorld) {
  // Half the view height is the size, so a unit is screen height / (2 * size) pixels. With 1080
  // and 5.4 that is 100 px, and the right edge, 960 px from the centre, lies at 9.6. With 720 and
  // 5 it is 72 px, and 640 / 72 gives 8.8889.
  struct Case {
    const char* what;
    Vec3 cameraAt;
    float size;
    Vec2 screenSize;
    Vec2 screen;
    Vec3 world;
  };
  const Case cases[] = {
      {"centre of the screen is the camera", {0, 0}, 5.4f, {1920, 1080}, {960, 540}, {0, 0}},
      {"bottom-left corner", {0, 0}, 5.4f, {1920, 1080}, {0, 0}, {-9.6f, -5.4f}},
      {"top-right corner", {0, 0}, 5.4f, {1920, 1080}, {1920, 1080}, {9.6f, 5.4f}},
      {"moved camera shifts the world", {3, -2}, 5.4f, {1920, 1080}, {960, 540}, {3, -2}},
      {"larger size shows more world", {0, 0}, 10.8f, {1920, 1080}, {1920, 540}, {19.2f, 0}},
      {"another screen keeps the view height", {0, 0}, 5, {1280, 720}, {1280, 720}, {8.8888889f, 5}},
  };
  test::Game game;
  Object* o = game.world().createObject("cam");
  auto* cam = o->addComponent<Camera>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One camera serves all the cases, so each must set both position and size or it would inherit
    // them from the case before.
    o->setLocalPosition(c.cameraAt);
    cam->orthographicSize = c.size;
    const Vec3 w = cam->screenToWorld(c.screen, c.screenSize);
    EXPECT_NEAR(w.x, c.world.x, 1e-4);
    EXPECT_NEAR(w.y, c.world.y, 1e-4);
    // The way back starts from the computed point, not the table's rounded one, so it checks that
    // the two conversions are inverses.
    const Vec2 back = cam->worldToScreen(w, c.screenSize);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3);
  }
}

TEST(Camera, DefaultsUseTheBackendScreenAtOneHundredPixelsAUnit) {
  test::Game game;  // headless: 1920x1080
  auto* cam = game.world().createObject("cam")->addComponent<Camera>();
  EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 100);
  const Vec3 w = cam->screenToWorld({1060, 440});
  // (1060 - 960) / 100 is 1 and (440 - 540) / 100 is -1: below the centre is negative because y
  // points up.
  EXPECT_NEAR(w.x, 1.0f, 1e-5);
  EXPECT_NEAR(w.y, -1.0f, 1e-5);
}

TEST(Camera, MainSkipsDisabledAndNonMainCameras) {
  test::Game game;
  EXPECT_EQ(Camera::main(), nullptr);
  // The two cameras to be skipped are created first, so returning simply the first camera found
  // would fail here.
  auto* off = game.world().createObject("off")->addComponent<Camera>();
  off->setEnabled(false);
  auto* side = game.world().createObject("side")->addComponent<Camera>();
  side->isMain = false;
  auto* main = game.world().createObject("main")->addComponent<Camera>();
  EXPECT_EQ(Camera::main(), main);
}

TEST(Camera, ZeroSizeIsAUsageError) {
  test::Game game;
  auto* cam = game.world().createObject("cam")->addComponent<Camera>();
  // A view of no height has no pixels-per-unit ratio, so the conversion throws instead of
  // returning infinite or NaN points.
  cam->orthographicSize = 0;
  EXPECT_THROW(cam->screenToWorld({0, 0}), UsageError);
}

}  // namespace
}  // namespace eng
