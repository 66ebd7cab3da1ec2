// The message window in the real scene: its queue of texts, the tap's hide and show steps behind
// the shared display-step queue, and the three one-shot hooks.

#include "tests/game/screens/ReactorScene.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/FrameRenderer.h"
#include "engine/text/TextRenderer.h"

#include "game/screens/story/WindowMgr.h"
#include "game/ui/AnimationTimelineController.h"
#include "game/ui/OneShotAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ember::AnimationTimelineController;
using ember::OneShotAction;
using ember::WindowMgr;
using views_test::ReactorScene;

using Calls = std::vector<std::string>;

TEST(OneShotAction, RunsEveryActionOnceInOrderAndDropsOnesAddedWhileRunning) {
  OneShotAction once;
  Calls calls;
  once.Add([&] { calls.push_back("a"); });
  once.Add([&] {
    calls.push_back("b");
    once.Add([&] { calls.push_back("added by b"); });
  });
  once.Add(nullptr);  // nothing to run
  EXPECT_FALSE(once.Empty());
  once.Run();
  EXPECT_EQ(calls, (Calls{"a", "b"}));
  EXPECT_TRUE(once.Empty()) << "the action added while running went with the others";
  once.Run();
  EXPECT_EQ(calls, (Calls{"a", "b"}));

  // A run started from inside a run calls none of the outer actions again.
  once.Add([&] {
    calls.push_back("outer");
    once.Run();
  });
  once.Run();
  EXPECT_EQ(calls, (Calls{"a", "b", "outer"}));
}

struct WindowScene : ReactorScene {
  WindowMgr& window = *WindowMgr::instance();
  Calls calls;

  std::string shown() const { return window.Content->text; }
  bool open() const { return eng::find("Window") != nullptr; }  // the look is active while shown
  void tap() { tapObject("WindowMgr"); }
  // Until the window's steps have played (a tap queues a hide and a show).
  void settle() {
    for (int i = 0; i < 600 && (waitingSteps() > 0 || AnimationTimelineController::GetIsAnimationRunning()); ++i)
      frames(1);
    frames(2);
  }
  void hook(OneShotAction& hook, std::string name) {
    hook.Add([this, name] { calls.push_back(name); });
  }
  void hookAll() {
    hook(window.OnShow_Once, "show");
    hook(window.OnShowEnd_Once, "show end");
    hook(window.OnHideEnd_Once, "hide end");
  }
};

TEST(WindowMgr, ThreeTextsShowOneATapAndTheLastTapClosesTheWindow) {
  WindowScene s;
  s.hookAll();
  s.window.ShowWindows({"one", "two", "three"});
  EXPECT_EQ(s.shown(), "one");
  s.frames(60);  // a tap while the show sequence plays is dropped
  EXPECT_TRUE(s.open());
  EXPECT_TRUE(s.calls.empty()) << "ShowWindows runs none of the hooks";

  s.tap();
  s.settle();
  EXPECT_EQ(s.shown(), "two");
  EXPECT_EQ(s.calls, (Calls{"show"}));
  s.hook(s.window.OnShow_Once, "show");  // each showing by a tap runs it once

  s.tap();
  s.settle();
  EXPECT_EQ(s.shown(), "three");
  EXPECT_EQ(s.calls, (Calls{"show", "show", "show end"}));
  EXPECT_TRUE(s.open());

  s.tap();
  s.settle();
  EXPECT_EQ(s.calls, (Calls{"show", "show", "show end", "hide end"}));
  EXPECT_FALSE(s.open());
  EXPECT_EQ(s.shown(), "three") << "the show step after the last close shows nothing";

  s.tap();  // hidden: the button is off
  s.settle();
  EXPECT_EQ(s.calls.size(), 4u);
}

// A text too long for the window at full size is drawn smaller until it keeps a margin to the
// frame; a short one after it is back at full size.
TEST(WindowMgr, ALongTextShrinksToStayInsideTheWindow) {
  WindowScene s;
  const float full = s.window.Content->size;
  std::string longText;
  for (int i = 0; i < 6; ++i) longText += "星舰穿过尘埃，反应炉的余烬照亮了航线，我们继续向更深处前进。";
  s.window.ShowWindows({longText, "短"});
  s.frames(2);
  const eng::TextRenderer& text = *s.window.Content;
  EXPECT_LT(text.size, full);
  const float frameHeight = s.window.object().findChild("Window")->getComponent<eng::FrameRenderer>()->size.y;
  EXPECT_LT(text.preferredHeight(text.boxWidth), frameHeight * 0.8f);
  s.frames(60);  // a tap while the show sequence plays is dropped
  s.tap();
  s.settle();
  EXPECT_EQ(s.shown(), "短");
  EXPECT_EQ(s.window.Content->size, full);
}

TEST(WindowMgr, ShowingTheOnlyTextRunsTheShowEndAtOnce) {
  WindowScene s;
  s.hookAll();
  s.window.AddContentInList("alone");
  EXPECT_TRUE(s.calls.empty());
  s.window.ShowWindow();
  EXPECT_EQ(s.shown(), "alone");
  EXPECT_EQ(s.calls, (Calls{"show", "show end"}));
  s.window.ShowWindow();  // nothing waits: the text stays
  EXPECT_EQ(s.shown(), "alone");
}

TEST(WindowMgr, ASecondCallerReplacesTheTextAndBothCloseActionsRunOnTheOneClose) {
  WindowScene s;
  s.window.ShowWindows({"A"});
  s.hook(s.window.OnHideEnd_Once, "first caller");
  s.frames(3);
  s.window.ShowWindows({"B"});
  s.hook(s.window.OnHideEnd_Once, "second caller");
  EXPECT_EQ(s.shown(), "B");
  s.frames(60);
  s.tap();
  s.settle();
  EXPECT_EQ(s.calls, (Calls{"first caller", "second caller"}));
}

TEST(WindowMgr, NewTextsWaitBehindAnOlderWaitingOne) {
  WindowScene s;
  s.window.AddContentInList("older");
  s.window.ShowWindows({"new 1", "new 2"});
  EXPECT_EQ(s.shown(), "older");
  EXPECT_EQ(s.window.contentList, (std::vector<std::string>{"new 1", "new 2"}));
}

// Taps while the window's own steps still wait behind a long replay step are not dropped: each
// queues a hide and a show, so three taps skip ahead three texts.
TEST(WindowMgr, TapsQueuedBehindAReplaySkipAheadAsManyTexts) {
  WindowScene s;
  s.window.ShowWindows({"1", "2", "3", "4", "5"});
  s.frames(60);  // the show sequence has ended
  AnimationTimelineController::AddAnimation(2.0f, nullptr, nullptr);
  s.frames(2);
  for (int i = 0; i < 3; ++i) s.tap();
  EXPECT_EQ(s.shown(), "1") << "the taps wait behind the replay";
  EXPECT_EQ(ReactorScene::waitingSteps(), 6u);
  s.settle();
  EXPECT_EQ(s.shown(), "4");
}

TEST(WindowMgr, ATapWhileASequencePlaysIsDropped) {
  WindowScene s;
  s.window.ShowWindows({"1", "2"});
  ASSERT_TRUE(s.window.FBs_ShowWindow->isPlaying());
  const std::size_t before = ReactorScene::waitingSteps();  // the readouts' steps of the run's start
  s.window.OnClick();
  EXPECT_EQ(ReactorScene::waitingSteps(), before);
}

TEST(WindowMgr, ACloseHookAddedFromInsideTheCloseHookNeverRuns) {
  WindowScene s;
  s.window.OnHideEnd_Once.Add([&s] {
    s.calls.push_back("close 1");
    s.hook(s.window.OnHideEnd_Once, "added while closing");
  });
  s.window.ShowWindows({"1"});
  s.frames(60);
  s.tap();
  s.settle();
  EXPECT_EQ(s.calls, (Calls{"close 1"}));
  s.window.ShowWindows({"2"});
  s.frames(60);
  s.tap();
  s.settle();
  EXPECT_EQ(s.calls, (Calls{"close 1"}));
}

// The button is on from the window's creation: a tap before the first text plays the hide
// sequence and runs a close hook already set; the show step after it shows nothing.
TEST(WindowMgr, BeforeItsFirstTextATapHidesTheWindowAndRunsTheCloseHook) {
  WindowScene s;
  s.hook(s.window.OnHideEnd_Once, "hide end");
  s.tap();
  bool hid = false;  // the hide step waits behind the steps the scene's start queued
  for (int i = 0; i < 600 && !hid; ++i) {
    s.frames(1);
    hid = s.window.FBs_HideWindow->isPlaying();
  }
  EXPECT_TRUE(hid);
  s.settle();
  EXPECT_EQ(s.calls, (Calls{"hide end"}));
  EXPECT_FALSE(s.open());
  s.tap();  // hidden: the button is off until the next showing
  s.settle();
  EXPECT_EQ(s.calls, (Calls{"hide end"}));
  s.window.ShowWindows({"first"});
  EXPECT_EQ(s.shown(), "first");
}

}  // namespace
