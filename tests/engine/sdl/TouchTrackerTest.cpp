// TouchTracker: touch phases per frame, the two-frame tap, and ids for several contacts.

#include "engine/sdl/TouchTracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

// Plays short sequences of presses, moves and releases into a TouchTracker and checks what each
// frame reports. A snapshot both fills an InputState and moves the tracker on by one frame, so the
// number and place of the take calls are part of each scenario. take reduces a snapshot to touch
// phases and left-button flags, which expectFrame compares.
struct Frame {
  std::vector<TouchPhase> phases;  // of the touches, in id order
  bool down, held, up;             // left mouse button
};

Frame take(TouchTracker& t) {
  // A fresh state for each frame, so whatever carries over comes from the tracker.
  InputState s;
  t.snapshot(s);
  Frame f{{}, s.mouseDown[0], s.mouseHeld[0], s.mouseUp[0]};
  for (const Touch& touch : s.touches) f.phases.push_back(touch.phase);
  return f;
}

void expectFrame(const Frame& f, std::vector<TouchPhase> phases, bool down, bool held, bool up) {
  EXPECT_EQ(f.phases, phases);
  EXPECT_EQ(f.down, down);
  EXPECT_EQ(f.held, held);
  EXPECT_EQ(f.up, up);
}

TEST(TouchTracker, TapWithinOneFrameIsDownForTwoFrames) {
  TouchTracker t;
  t.press(TouchTracker::kMouse, {100, 200});
  t.release(TouchTracker::kMouse);  // both before the frame's snapshot
  {
    SCOPED_TRACE("frame of the tap");
    expectFrame(take(t), {TouchPhase::Began}, true, true, false);
  }
  {
    SCOPED_TRACE("next frame");
    expectFrame(take(t), {TouchPhase::Ended}, false, false, true);
  }
  {
    SCOPED_TRACE("then gone");
    expectFrame(take(t), {}, false, false, false);
  }
}

TEST(TouchTracker, PressHoldMoveRelease) {
  TouchTracker t;
  t.press(TouchTracker::kMouse, {10, 10});
  expectFrame(take(t), {TouchPhase::Began}, true, true, false);
  // With no event since the last snapshot the touch turns Stationary: down lasted one frame, held
  // stays.
  expectFrame(take(t), {TouchPhase::Stationary}, false, true, false);
  t.move(TouchTracker::kMouse, {20, 10});
  expectFrame(take(t), {TouchPhase::Moved}, false, true, false);
  t.release(TouchTracker::kMouse);
  expectFrame(take(t), {TouchPhase::Ended}, false, false, true);
  expectFrame(take(t), {}, false, false, false);
}

TEST(TouchTracker, FingersTakeTheLowestFreeIdsAndTouchZeroDrivesTheMouse) {
  TouchTracker t;
  t.press(501, {1, 1});
  t.press(502, {2, 2});
  InputState s;
  t.snapshot(s);
  ASSERT_EQ(s.touches.size(), 2u);
  EXPECT_EQ(s.touches[0].fingerId, 0);
  EXPECT_EQ(s.touches[1].fingerId, 1);
  EXPECT_EQ(s.mousePosition, (Vec2{1, 1}));

  t.release(501);
  // The id is free again only after the frame that reports Ended, hence two snapshots before the
  // next press.
  take(t);               // 501 Ended
  take(t);               // 501 gone
  t.press(503, {3, 3});  // reuses id 0
  InputState s2;
  t.snapshot(s2);
  // 502 keeps id 1 although 501 has gone, and the newer contact is listed first because the order
  // follows ids.
  ASSERT_EQ(s2.touches.size(), 2u);
  EXPECT_EQ(s2.touches[0].fingerId, 0);
  EXPECT_EQ(s2.touches[0].position, (Vec2{3, 3}));
  EXPECT_EQ(s2.touches[1].fingerId, 1);
}

TEST(TouchTracker, MoveOfAnUnpressedSourceIsIgnoredAndCancelEndsAll) {
  TouchTracker t;
  t.move(TouchTracker::kMouse, {5, 5});  // hover
  expectFrame(take(t), {}, false, false, false);
  t.press(7, {1, 1});
  t.press(8, {2, 2});
  // Uses up the Began frame, so the cancel meets touches already reported as down.
  take(t);
  t.cancelAll();
  // Both touches end in the same frame, and the button goes up with them.
  expectFrame(take(t), {TouchPhase::Ended, TouchPhase::Ended}, false, false, true);
  expectFrame(take(t), {}, false, false, false);
}

}  // namespace
}  // namespace eng
