// The display-step queue: when steps begin and end, the order of begin and completion actions,
// and what happens to failing actions and to steps queued with no controller.

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/test/TestGame.h"

#include "game/ui/AnimationTimelineController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ember::AnimationTimelineController;
using Calls = std::vector<std::string>;

// Records "name.begin@frame" and "name.complete@frame".
struct Recorder {
  Calls calls;
  AnimationTimelineController::Action mark(std::string what) {
    return [this, what] { calls.push_back(what + "@" + std::to_string(eng::Time::frameCount())); };
  }
  void step(const std::string& name, float duration) {
    AnimationTimelineController::AddAnimation(duration, mark(name + ".begin"), mark(name + ".complete"));
  }
};

struct Queue {
  eng::test::Game game;
  AnimationTimelineController* controller = nullptr;
  explicit Queue(double step = 1.0 / 128.0) : game(eng::test::GameOptions{.step = step}) {
    game.build([&] { controller = eng::createObject("timeline")->addComponent<AnimationTimelineController>(); });
  }
};

// Queues a step in its per-frame hook, once, in the given frame.
struct QueueOnUpdate final : eng::Component {
  static constexpr std::string_view kTypeName = "QueueOnUpdate";
  Recorder* recorder = nullptr;
  std::uint64_t frame = 0;

 protected:
  void onUpdate() override {
    if (eng::Time::frameCount() == frame) recorder->step("U", 0);
  }
};

TEST(AnimationTimelineController, StepLastsTheFewestFramesWhoseTimeExceedsItsDuration) {
  struct Case {
    float duration;
    double dt;
    int frames;
  };
  const Case cases[] = {
      {0.0f, 1.0 / 128, 1},    // a zero-length step still lasts one frame
      {0.25f, 1.0 / 128, 33},  // after 32 frames the timer equals 0.25: not yet over
      {0.5f, 1.0 / 128, 65},
      {0.5f, 0.25, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("duration " + std::to_string(c.duration) + " dt " + std::to_string(c.dt));
    Queue q(c.dt);
    Recorder r;
    r.step("A", c.duration);
    r.step("B", 0);
    q.game.runFrames(c.frames + 2);
    ASSERT_GE(r.calls.size(), 3u);
    EXPECT_EQ(r.calls[0], "A.begin@1");
    const std::string ends = "@" + std::to_string(1 + c.frames);
    EXPECT_EQ(r.calls[1], "A.complete" + ends);
    EXPECT_EQ(r.calls[2], "B.begin" + ends);
  }
}

TEST(AnimationTimelineController, OneStepBeginsPerFrameAndTheLastCompletionWaitsForANewStep) {
  Queue q;
  Recorder r;
  r.step("A", 0);
  r.step("B", 0);
  r.step("C", 0);
  q.game.runFrames(6);
  EXPECT_EQ(r.calls, (Calls{"A.begin@1", "A.complete@2", "B.begin@2", "B.complete@3", "C.begin@3"}));
  EXPECT_FALSE(q.controller->IsAnimationRunning());

  r.calls.clear();
  r.step("D", 0);  // queued between frames: begins in the next pass, right after C's held completion
  q.game.runFrame();
  EXPECT_EQ(r.calls, (Calls{"C.complete@7", "D.begin@7"}));
  EXPECT_TRUE(q.controller->IsAnimationRunning());
}

TEST(AnimationTimelineController, StepsQueuedByABeginGoBehindTheWaitingOnes) {
  Queue q;
  Recorder r;
  AnimationTimelineController::AddAnimation(
      0,
      [&r] {
        r.calls.push_back("A.begin@" + std::to_string(eng::Time::frameCount()));
        r.step("X", 0);
        r.step("Y", 0);
      },
      nullptr);
  r.step("B", 0.02f);  // waiting already when A begins
  q.game.runFrames(8);
  EXPECT_EQ(r.calls, (Calls{"A.begin@1", "B.begin@2", "B.complete@5", "X.begin@5", "X.complete@6", "Y.begin@6"}));
}

TEST(AnimationTimelineController, StepQueuedInAPerFrameHookBeginsInTheSameFrame) {
  Queue q;
  Recorder r;
  q.game.build([&] {
    auto* probe = eng::createObject("probe")->addComponent<QueueOnUpdate>();
    probe->recorder = &r;
    probe->frame = 4;
  });
  q.game.runFrames(5);
  EXPECT_EQ(r.calls, (Calls{"U.begin@4"}));
}

TEST(AnimationTimelineController, NothingQueuedStaysIdle) {
  Queue q;
  q.game.runFrames(3);
  EXPECT_FALSE(q.controller->IsAnimationRunning());
  EXPECT_FALSE(AnimationTimelineController::GetIsAnimationRunning());
}

TEST(AnimationTimelineController, RunningMarkFollowsTheCurrentStep) {
  Queue q;
  Recorder r;
  r.step("A", 0.5f / 128);  // ends in the frame after its begin
  q.game.runFrame();
  EXPECT_TRUE(AnimationTimelineController::GetIsAnimationRunning());
  q.game.runFrame();
  EXPECT_FALSE(AnimationTimelineController::GetIsAnimationRunning());  // ended, nothing waits
  q.game.runFrames(3);
  EXPECT_FALSE(AnimationTimelineController::GetIsAnimationRunning());
  EXPECT_EQ(r.calls, (Calls{"A.begin@1"}));
}

TEST(AnimationTimelineController, NoStepEndsAtTimeScaleZero) {
  Queue q;
  Recorder r;
  r.step("A", 0);
  r.step("B", 0);
  q.game.runFrame();
  eng::Time::setTimeScale(0);  // from the next frame on
  q.game.runFrames(10);
  EXPECT_EQ(r.calls, (Calls{"A.begin@1"}));  // even a zero-length step needs time to pass
  eng::Time::setTimeScale(1);
  q.game.runFrame();
  EXPECT_EQ(r.calls, (Calls{"A.begin@1", "A.complete@12", "B.begin@12"}));
}

TEST(AnimationTimelineController, ThrowingActionIsLoggedAndTheQueueGoesOn) {
  Queue q;
  Recorder r;
  AnimationTimelineController::AddAnimation(
      0, [] { throw std::runtime_error("begin broke"); }, [] { throw std::runtime_error("complete broke"); });
  r.step("B", 0);
  r.step("C", 0);
  q.game.runFrames(4);
  EXPECT_EQ(r.calls, (Calls{"B.begin@2", "B.complete@3", "C.begin@3"}));
  EXPECT_TRUE(q.game.logContains("begin broke"));
  EXPECT_TRUE(q.game.logContains("complete broke"));
}

TEST(AnimationTimelineController, StepQueuedWithNoControllerIsLoggedAndDropped) {
  eng::test::Game game;
  bool ran = false;
  AnimationTimelineController::AddAnimation(
      0, [&ran] { ran = true; }, nullptr);
  EXPECT_TRUE(game.logContains("no controller"));

  AnimationTimelineController* controller = nullptr;
  game.build([&] { controller = eng::createObject("timeline")->addComponent<AnimationTimelineController>(); });
  game.runFrames(3);
  EXPECT_FALSE(ran);
  EXPECT_EQ(controller->WaitingCount(), 0u);
}

TEST(AnimationTimelineController, SecondControllerRemovesItselfAndANewSceneTakesOver) {
  Queue q;
  eng::Object* second = nullptr;
  q.game.build([&] {
    second = eng::createObject("timeline 2");
    second->addComponent<AnimationTimelineController>();
  });
  EXPECT_TRUE(second->pendingDestroy());
  EXPECT_EQ(AnimationTimelineController::Instance(), q.controller);

  Recorder r;
  r.step("old", 5);
  eng::destroy(&q.controller->object());
  q.game.runFrame();
  EXPECT_EQ(AnimationTimelineController::Instance(), nullptr);

  AnimationTimelineController* next = nullptr;
  q.game.build([&] { next = eng::createObject("timeline 3")->addComponent<AnimationTimelineController>(); });
  EXPECT_EQ(AnimationTimelineController::Instance(), next);
  r.step("new", 0);
  q.game.runFrames(2);
  EXPECT_EQ(r.calls.back(), "new.begin@" + std::to_string(eng::Time::frameCount() - 1));
}

}  // namespace

namespace {

// Past its limit the queue plays its oldest steps at once, in the order a pass would: every
// action runs, none twice, and the replay goes on frame by frame from what is left.
TEST(AnimationTimelineController, PastTheLimitTheOldestStepsArePlayedAtOnceInOrder) {
  Queue queue;
  queue.game.runFrame();  // the routine's first pass: nothing waits
  Calls calls;
  auto mark = [&calls](std::string what) { return [&calls, what] { calls.push_back(what); }; };
  const std::size_t limit = AnimationTimelineController::kMaxWaitingSteps;
  for (std::size_t i = 0; i < limit + 2; ++i) {
    const std::string n = i < 3 ? std::to_string(i) : "later";
    AnimationTimelineController::AddAnimation(5.0f, mark(n + ".begin"), mark(n + ".complete"));
  }
  EXPECT_EQ(queue.controller->WaitingCount(), limit);
  EXPECT_EQ(calls, (Calls{"0.begin", "0.complete", "1.begin"})) << "two steps went by in no time";
  EXPECT_FALSE(queue.controller->IsAnimationRunning());
  EXPECT_TRUE(queue.game.logContains("display steps wait; the oldest are played at once"));

  queue.game.runFrame();  // the next pass begins the next step, which lasts its time again
  EXPECT_EQ(calls, (Calls{"0.begin", "0.complete", "1.begin", "1.complete", "2.begin"}));
  EXPECT_TRUE(queue.controller->IsAnimationRunning());
  queue.game.runFrame();
  EXPECT_EQ(calls.size(), 5u);
}

}  // namespace
