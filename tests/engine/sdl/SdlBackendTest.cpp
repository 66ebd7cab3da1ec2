// SdlBackend on SDL's dummy video driver (asked for by SDL_VIDEODRIVER): frames run, draw and
// pace without a display; and with no display at all, construction says so.

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Pointer.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/test/ScopedState.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

using test::ScopedEnv;

TEST(SdlBackend, RunsFramesOnTheDummyDriver) {
  ScopedEnv env;
  env.set("SDL_VIDEODRIVER", "dummy");
  World world(std::make_unique<SdlBackend>(), AppConfig{.frameCap = 120});
  world.createObject("cam")->addComponent<Camera>();
  world.createObject("frame")->addComponent<FrameRenderer>()->fillColor = {0, 1, 0, 1};
  Pointer::setVisible(false);
  for (int i = 0; i < 3; ++i) world.runFrame();
  Pointer::setVisible(true);
  EXPECT_EQ(world.backend().screenSize(), (Vec2{1920, 1080}));  // the layout, whatever the window
  EXPECT_GT(world.unscaledTime(), 0);
  EXPECT_EQ(world.input().touches.size(), 0u);
}

// Every frame updates, but a frame that looks like the last one shown is neither drawn nor
// presented; a change is shown in the very frame it happens.
TEST(SdlBackend, AStillPageIsPresentedOnceAndAChangeAtOnce) {
  ScopedEnv env;
  env.set("SDL_VIDEODRIVER", "dummy");
  auto backend = std::make_unique<SdlBackend>();
  SdlBackend& sdl = *backend;
  World world(std::move(backend), AppConfig{.frameCap = 0});
  world.createObject("cam")->addComponent<Camera>();
  auto* frame = world.createObject("frame")->addComponent<FrameRenderer>();
  frame->fillColor = {0, 1, 0, 1};
  for (int i = 0; i < 5; ++i) world.runFrame();
  EXPECT_EQ(sdl.presentedFrames(), 1u);
  frame->fillColor = {1, 0, 0, 1};
  world.runFrame();
  EXPECT_EQ(sdl.presentedFrames(), 2u);
  for (int i = 0; i < 5; ++i) world.runFrame();
  EXPECT_EQ(sdl.presentedFrames(), 2u);
}

SDL_Event click(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// A click whose press and release both wait in the queue for one frame, in a phone-shaped window:
// one tap (down this frame, up the next) at the layout pixel under it, past the side band.
TEST(SdlBackend, ClickWithinOneFrameIsOneTapThroughTheLetterbox) {
  ScopedEnv env;
  env.set("SDL_VIDEODRIVER", "dummy");
  World world(std::make_unique<SdlBackend>(SdlWindowOptions{.width = 2400, .height = 1080}), AppConfig{.frameCap = 0});
  world.runFrame();
  SDL_Event down = click(SDL_MOUSEBUTTONDOWN, 350, 756);
  SDL_Event up = click(SDL_MOUSEBUTTONUP, 350, 756);
  ASSERT_EQ(SDL_PushEvent(&down), 1) << SDL_GetError();
  ASSERT_EQ(SDL_PushEvent(&up), 1) << SDL_GetError();
  world.runFrame();
  const InputState& tap = world.input();
  EXPECT_TRUE(tap.mouseDown[0] && tap.mouseHeld[0] && !tap.mouseUp[0]);
  ASSERT_EQ(tap.touches.size(), 1u);
  EXPECT_EQ(tap.touches[0].phase, TouchPhase::Began);
  EXPECT_NEAR(tap.touches[0].position.x, 110, 1e-3);         // 240 window pixels of band on the left
  EXPECT_NEAR(tap.touches[0].position.y, 1080 - 756, 1e-3);  // y up
  world.runFrame();
  EXPECT_TRUE(!world.input().mouseDown[0] && !world.input().mouseHeld[0] && world.input().mouseUp[0]);
  world.runFrame();
  EXPECT_TRUE(world.input().touches.empty());
  EXPECT_FALSE(world.input().mouseUp[0]);
}

TEST(SdlBackend, WithoutADisplaySaysSo) {
  ScopedEnv env;
  env.set("SDL_VIDEODRIVER", nullptr);
  env.set("DISPLAY", nullptr);
  env.set("WAYLAND_DISPLAY", nullptr);
  try {
    SdlBackend backend;
    GTEST_SKIP() << "this machine has a display SDL reaches without X11 or Wayland (a console)";
  } catch (const NoDisplayError& e) {
    EXPECT_NE(std::string(e.what()).find("no display"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace eng
