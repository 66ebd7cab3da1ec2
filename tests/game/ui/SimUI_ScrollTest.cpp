// The scroll area: wheel steps inside and outside its bounds, the follower, and dragging.

#include "tests/game/ui/ToolkitScene.h"

#include "game/ui/SimUI_Scroll.h"

#include <gtest/gtest.h>

namespace {

using ember::SimUI_Scroll;
using ui_test::TouchScene;

struct ScrollScene : TouchScene {
  SimUI_Scroll* scroll = nullptr;
  eng::Object* content = nullptr;
  eng::Object* follower = nullptr;
  ScrollScene() {
    game.build([&] {
      eng::Object* area = eng::createObject("scroll");
      area->setPosition({0, 1, 0});
      content = eng::createObject("content");
      content->setPosition({0, 1, 0});
      follower = eng::createObject("scrollbar");
      scroll = area->addComponent<SimUI_Scroll>();
      scroll->_triggerSize = {4, 4};
      scroll->Content = content;
      scroll->FollowContent = follower;
      scroll->MaxDistance = 3;
      scroll->SpeedRate = 1;
      scroll->FollowerRate = -0.5f;
    });
  }
  // Rests a finger off to the side, then moves it over the area so it hovers without a tap.
  void hover() {
    down(1.9f, 3);
    frames(1);
    move(1, 1);
    frames(2);
  }
};

TEST(SimUI_Scroll, WheelStepsStayWithinTheBoundsAndAreRefusedWhole) {
  struct Step {
    float wheel;
    float contentY;  // after the step
  };
  // Start at y 1 (the area's own y); the content may go up to 1 + 3. A negative wheel moves it up.
  const Step steps[] = {
      {-2, 3},     // up 2
      {-1.5f, 3},  // 4.5 would pass 4: refused, though a smaller step would fit
      {-1, 4},     // exactly at the bound
      {1, 3},      // down
      {2.5f, 3},   // 0.5 is below the start: refused
      {2, 1},      // back at the start
  };
  ScrollScene s;
  s.hover();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.wheel);
    s.game.scroll(step.wheel);
    s.frames(1);
    EXPECT_FLOAT_EQ(s.content->position().y, step.contentY);
  }
}

TEST(SimUI_Scroll, FollowerMovesByItsRateWithWheelStepsOnly) {
  ScrollScene s;
  s.hover();
  s.game.scroll(-2);
  s.frames(1);
  EXPECT_FLOAT_EQ(s.follower->position().y, -1);
  s.game.scroll(-9);  // refused
  s.frames(1);
  EXPECT_FLOAT_EQ(s.follower->position().y, -1);
}

TEST(SimUI_Scroll, WheelIsIgnoredWhileTheCursorIsElsewhere) {
  ScrollScene s;
  s.frames(1);
  s.game.scroll(-2);
  s.frames(1);
  EXPECT_FLOAT_EQ(s.content->position().y, 1);
}

TEST(SimUI_Scroll, TappedFingerDragsTheContentWithoutBounds) {
  ScrollScene s;
  s.down(0, 0);  // a tap on the area: the content sits 1 above the finger
  s.frames(2);
  s.move(0, 1.5f);
  s.frames(2);
  EXPECT_FLOAT_EQ(s.content->position().y, 2.5f);
  s.move(0, 1.9f);  // past the top bound: the drag is not held back
  s.frames(2);
  EXPECT_FLOAT_EQ(s.content->position().y, 2.9f);
  EXPECT_FLOAT_EQ(s.follower->position().y, 0);
}

TEST(SimUI_Scroll, FingerThatSlidOnDoesNotDrag) {
  ScrollScene s;
  s.hover();
  s.move(1, 0);
  s.frames(2);
  EXPECT_FLOAT_EQ(s.content->position().y, 1);
}

}  // namespace
