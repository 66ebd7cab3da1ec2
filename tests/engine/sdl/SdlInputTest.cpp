// SdlInput: SDL events (made by hand, no window) to the frame's input.

#include "engine/sdl/SdlInput.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

SDL_Event mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

SDL_Event key(SDL_Keycode code, bool repeat) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST(SdlInput, MouseMapsThroughTheLetterboxWithYUp) {
  SdlInput in;
  // A 960x1080 window (portrait-ish): layout scaled by 0.5, centred with bands above and below.
  in.setView(ScreenView::fit({1920, 1080}, {960, 1080}, {960, 1080}));
  in.handle(mouseButton(true, 480, 540));
  InputState s;
  in.snapshot(s);
  ASSERT_EQ(s.touches.size(), 1u);
  EXPECT_NEAR(s.touches[0].position.x, 960, 1e-3);
  EXPECT_NEAR(s.touches[0].position.y, 540, 1e-3);
  in.handle(mouseButton(false, 0, 270 + 1));  // top-left of the layout, just inside
  InputState s2;
  in.snapshot(s2);
  EXPECT_TRUE(s2.mouseUp[0]);
}

// On a high-DPI screen events stay in window points while the letterbox is in drawable pixels.
TEST(SdlInput, HighDpiPointsMapThroughTheDrawableLetterbox) {
  SdlInput in;
  in.setView(ScreenView::fit({1920, 1080}, {1600, 1200}, {3200, 2400}));
  in.handle(mouseButton(true, 800, 600));  // the window's centre
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 150.0f / 1200;  // the top edge of the layout, below the top band
  in.handle(finger);
  InputState s;
  in.snapshot(s);
  ASSERT_EQ(s.touches.size(), 2u);
  EXPECT_NEAR(s.touches[0].position.x, 960, 1e-2);
  EXPECT_NEAR(s.touches[0].position.y, 540, 1e-2);
  EXPECT_NEAR(s.touches[1].position.x, 960, 1e-2);
  EXPECT_NEAR(s.touches[1].position.y, 1080, 1e-2);  // y up: the top edge
}

TEST(SdlInput, QuickClickStaysDownForTwoFrames) {
  SdlInput in;
  in.handle(mouseButton(true, 10, 10));
  in.handle(mouseButton(false, 10, 10));
  InputState first, second;
  in.snapshot(first);
  in.snapshot(second);
  EXPECT_TRUE(first.mouseDown[0] && first.mouseHeld[0] && !first.mouseUp[0]);
  EXPECT_EQ(first.touches.size(), 1u);
  EXPECT_TRUE(!second.mouseDown[0] && !second.mouseHeld[0] && second.mouseUp[0]);
  ASSERT_EQ(second.touches.size(), 1u);
  EXPECT_EQ(second.touches[0].phase, TouchPhase::Ended);
}

TEST(SdlInput, QuickRightClickKeepsTheSameRule) {
  SdlInput in;
  in.handle(mouseButton(true, 10, 10, SDL_BUTTON_RIGHT));
  in.handle(mouseButton(false, 10, 10, SDL_BUTTON_RIGHT));
  InputState first, second;
  in.snapshot(first);
  in.snapshot(second);
  EXPECT_TRUE(first.mouseDown[1] && first.mouseHeld[1] && !first.mouseUp[1]);
  EXPECT_TRUE(!second.mouseDown[1] && !second.mouseHeld[1] && second.mouseUp[1]);
  EXPECT_TRUE(first.touches.empty());  // only the left button is a touch
}

TEST(SdlInput, MouseEventsMadeUpFromTouchesAreDropped) {
  SdlInput in;
  in.handle(mouseButton(true, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  InputState s;
  in.snapshot(s);
  EXPECT_TRUE(s.touches.empty());
}

TEST(SdlInput, RealFingersAreTouches) {
  SdlInput in;
  in.setView(ScreenView::fit({1920, 1080}, {1920, 1080}, {1920, 1080}));
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 99;
  e.tfinger.x = 0.25f;
  e.tfinger.y = 0.25f;
  in.handle(e);
  InputState s;
  in.snapshot(s);
  ASSERT_EQ(s.touches.size(), 1u);
  EXPECT_EQ(s.touches[0].fingerId, 0);
  EXPECT_NEAR(s.touches[0].position.x, 480, 1e-3);
  EXPECT_NEAR(s.touches[0].position.y, 810, 1e-3);  // y up
}

TEST(SdlInput, KeysAreEdgesWithoutRepeats) {
  SdlInput in;
  in.handle(key(SDLK_SPACE, false));
  in.handle(key(SDLK_SPACE, true));  // held down: the system repeats
  in.handle(key(SDLK_F1, false));
  in.handle(key(SDLK_a, false));
  InputState s;
  in.snapshot(s);
  EXPECT_EQ(s.keysDown, (std::vector<std::string>{"space", "f1", "a"}));
  InputState next;
  in.snapshot(next);
  EXPECT_TRUE(next.keysDown.empty());
}

TEST(SdlInput, WheelFeedsTheScrollAxisForOneFrame) {
  SdlInput in;
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 2;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  in.handle(e);
  e.wheel.preciseY = 1;
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  in.handle(e);
  InputState s, next;
  in.snapshot(s);
  in.snapshot(next);
  EXPECT_NEAR(s.scrollWheel, 0.1f, 1e-6);  // 2 notches up, 1 flipped
  EXPECT_EQ(next.scrollWheel, 0);
}

}  // namespace
}  // namespace eng
