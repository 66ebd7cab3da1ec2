// Routines and tasks: waits, stopping, time scale, errors, main-thread posts.

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Steps a game frame by frame and checks at which frame each kind of wait lets a coroutine go on.
// The helper coroutines report through pointers to a test's locals, or by throwing, and the
// Fixture supplies the component that owns them. Tests read the locals between frames, when no
// routine is running. The last two tests hand work over from a second thread and join it before
// stepping, so the outcome does not depend on thread timing.
struct Host final : eng::Component {
  static constexpr std::string_view kTypeName = "Host";
};

// Counts n + 1 in all: one before each wait and one after the loop. With n = 3 the counter is 1
// after the start, then 2, 3 and 4 after three frames.
eng::Routine countFrames(int* counter, int n) {
  for (int i = 0; i < n; ++i) {
    ++*counter;
    co_await eng::nextFrame();
  }
  ++*counter;
}

eng::Routine afterSeconds(bool* done, double seconds) {
  co_await eng::waitSeconds(seconds);
  *done = true;
}

eng::Routine afterRealSeconds(bool* done, double seconds) {
  co_await eng::waitRealSeconds(seconds);
  *done = true;
}

eng::Routine throwsAfterAFrame() {
  // The wait moves the throw out of startRoutine and into a later frame, where no test code is on
  // the stack to catch it.
  co_await eng::nextFrame();
  throw std::runtime_error("routine broke");
}

struct Fixture {
  eng::test::Game game;
  Host* host = nullptr;
  Fixture() {
    game.build([&] { host = eng::createObject("host")->addComponent<Host>(); });
  }
};

TEST(Routine, RunsToFirstWaitInsideStartThenOncePerFrame) {
  Fixture f;
  int n = 0;
  f.host->startRoutine(countFrames(&n, 3));
  EXPECT_EQ(n, 1);
  f.game.runFrame();
  EXPECT_EQ(n, 2);
  // Two of these frames finish the routine; the other three show that a finished one is not
  // resumed.
  f.game.runFrames(5);
  EXPECT_EQ(n, 4);
}

TEST(Routine, StoppedBeforeItsResumeNeverResumes) {
  Fixture f;
  int n = 0;
  auto h = f.host->startRoutine(countFrames(&n, 3));
  f.host->stopRoutine(h);
  f.game.runFrames(3);
  EXPECT_EQ(n, 1);
  EXPECT_FALSE(f.game.world().isRunning(h));
}

TEST(Routine, StoppedWhenOwnerIsDeactivatedOrDestroyed) {
  Fixture f;
  int a = 0, b = 0;
  f.host->startRoutine(countFrames(&a, 10));
  f.host->object().setActive(false);
  // Still running, the routine would bring a to 3 here.
  f.game.runFrames(2);
  EXPECT_EQ(a, 1);
  f.host->object().setActive(true);
  f.host->startRoutine(countFrames(&b, 10));
  // The host goes with its object, so f.host must not be used from here on.
  eng::destroy(&f.host->object());
  f.game.runFrames(2);
  EXPECT_EQ(b, 1);
}

TEST(Routine, ScaledWaitDoesNotResumeAtTimeScaleZeroButRealWaitDoes) {
  Fixture f;  // 1/128 s frames
  bool scaled = false, real = false;
  eng::Time::setTimeScale(0);
  f.host->startRoutine(afterSeconds(&scaled, 0.25));
  f.host->startRoutine(afterRealSeconds(&real, 0.25));
  // 200 frames are about 1.56 real seconds, far past the 0.25 s both routines wait for.
  f.game.runFrames(200);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  eng::Time::setTimeScale(1);
  f.game.runFrames(31);  // the scale applies from the next frame: 32 frames of 1/128 s
  EXPECT_FALSE(scaled);
  f.game.runFrames(1);
  EXPECT_TRUE(scaled);
}

TEST(Routine, TimeScaleChangeAppliesNextFrame) {
  Fixture f;
  f.game.runFrame();
  eng::Time::setTimeScale(0.5);
  // The getter gives the scale in force for the current frame, not the one just requested.
  EXPECT_EQ(eng::Time::timeScale(), 1.0);
  f.game.runFrame();
  EXPECT_EQ(eng::Time::timeScale(), 0.5);
  EXPECT_DOUBLE_EQ(eng::Time::delta(), 0.5 / 128);
}

TEST(Routine, ExceptionIsLoggedAndTheFrameGoesOn) {
  Fixture f;
  int n = 0;
  f.host->startRoutine(throwsAfterAFrame());
  f.host->startRoutine(countFrames(&n, 5));
  // The count goes 1, 2, 3, so the second routine also ran in the frame where the first one threw.
  f.game.runFrames(2);
  EXPECT_TRUE(f.game.logContains("routine broke")) << f.game.logText();
  EXPECT_EQ(n, 3);
}

TEST(Routine, WaitUntilAndFrames) {
  Fixture f;
  bool flag = false, done = false;
  struct R {
    // A static function keeps its arguments in the coroutine frame; a capturing lambda's captures
    // would be lost with the lambda object.
    static eng::Routine run(bool* flag, bool* done) {
      co_await eng::waitUntil([flag] { return *flag; });
      co_await eng::waitFrames(2);
      *done = true;
    }
  };
  f.host->startRoutine(R::run(&flag, &done));
  f.game.runFrames(3);
  flag = true;
  // The first frame sees the flag and begins the wait of two frames, so the routine ends in the
  // third.
  f.game.runFrames(2);
  EXPECT_FALSE(done);
  f.game.runFrame();
  EXPECT_TRUE(done);
}

eng::Task<int> answerLater(eng::TaskSource<int> source) { co_return co_await source.task() + 1; }

TEST(Task, CompletedFromAnotherThreadResumesOnTheMainThread) {
  Fixture f;
  eng::TaskSource<int> source;
  auto task = answerLater(source);
  int seen = 0;
  const auto mainThread = std::this_thread::get_id();
  bool onMain = false;
  struct R {
    static eng::Routine run(eng::Task<int> t, int* seen, bool* onMain, std::thread::id main) {
      *seen = co_await t;
      *onMain = std::this_thread::get_id() == main;
    }
  };
  f.host->startRoutine(R::run(task, &seen, &onMain, mainThread));
  // The thread completes its own copy of the source, and the waiting task still gets the 41.
  std::thread([source]() mutable { source.setResult(41); }).join();
  f.game.runFrames(3);
  EXPECT_EQ(seen, 42);
  EXPECT_TRUE(onMain);
}

TEST(Post, ThreadSafePostsRunInTheRoutinesPhase) {
  Fixture f;
  std::vector<eng::Phase> phases;
  std::thread([&] { eng::World::post([&] { phases.push_back(eng::world().phase()); }); }).join();
  EXPECT_TRUE(phases.empty());
  f.game.runFrame();
  EXPECT_EQ(phases, (std::vector<eng::Phase>{eng::Phase::Routines}));
}

}  // namespace
