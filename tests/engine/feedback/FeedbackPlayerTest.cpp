// Feedback sequences: layout and total duration, playing, restarting, stopping, instant items,
// time-scale freezing, curves, event timing, observation of plays and failures.
// Frames are 1/128 s, so every duration here is a whole number of frames.

#include "tests/engine/feedback/FeedbackTestSupport.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackEvent.h"
#include "engine/feedback/FeedbackHold.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackPosition.h"
#include "engine/feedback/FeedbackRecorder.h"
#include "engine/feedback/FeedbackScale.h"
#include "engine/feedback/FeedbackSetActive.h"
#include "engine/feedback/FeedbackTimeScale.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using eng::FeedbackPlayer;
using eng::FeedbackPosition;
using eng::Vec3;
using feedback_test::expectNear;
using feedback_test::Probe;

// Plays sequences frame by frame and compares their effect with positions and frames worked out by
// hand. The Fixture gives one started player; a test adds items to it, calls play() and steps the
// game, since timed items advance only in frames. Items between two holds share one starting
// point, a hold begins at the latest end before it, and an item's delay counts from its starting
// point. Callbacks and the recorder note what ran and when.
constexpr int kFramesPerSecond = 128;

// One object with one player, built and started (players advance from the frame after they start).
struct Fixture {
  eng::test::Game game;
  eng::Object* object = nullptr;
  FeedbackPlayer* player = nullptr;

  // Items added by setUp come before those a test adds later, and order matters as soon as a hold
  // is among them. An empty function is allowed and leaves the player without items.
  explicit Fixture(const std::function<void(eng::Object&, FeedbackPlayer&)>& setUp = {}) {
    game.build([&] {
      object = eng::createObject("thing");
      player = object->addComponent<FeedbackPlayer>("FBs_Test");
      if (setUp) setUp(*object, *player);
    });
    game.runFrame();
  }
  // Moves the player's own object. The returned reference is to the item inside the player, so a
  // test can still change it before, or between, plays.
  FeedbackPosition& move(Vec3 to, float seconds) {
    auto& m = player->add<FeedbackPosition>();
    m.target = object;
    m.destination = to;
    m.duration = seconds;
    return m;
  }
};

TEST(FeedbackPlayer, TotalDurationLaysItemsOutSideBySideAndAfterHolds) {
  struct Case {
    const char* name;
    std::function<void(FeedbackPlayer&)> build;
    double total;
  };
  auto event = [](FeedbackPlayer& p, float delay) { p.add<eng::FeedbackEvent>().delay = delay; };
  // Sets no target: the total is worked out from times alone, so these items could not move
  // anything but can be measured.
  auto timed = [](FeedbackPlayer& p, float duration, float delay = 0) {
    auto& m = p.add<FeedbackPosition>();
    m.duration = duration;
    m.delay = delay;
  };
  const Case cases[] = {
      {"empty", [](FeedbackPlayer&) {}, 0},
      {"one move", [&](FeedbackPlayer& p) { timed(p, 0.5f); }, 0.5},
      {"side by side: the latest end",
       [&](FeedbackPlayer& p) {
         // The move ends at 0.5 and the event, which has no length, at 0.75; the later end counts,
         // not the sum of 1.25.
         timed(p, 0.5f);
         event(p, 0.75f);
       },
       0.75},
      {"delay adds to length", [&](FeedbackPlayer& p) { timed(p, 0.5f, 0.25f); }, 0.75},
      {"a hold waits for the items before it",
       [&](FeedbackPlayer& p) {
         // The hold runs from 0.5 to 0.75, and the second move starts there and ends at 1.25.
         timed(p, 0.5f);
         p.add<eng::FeedbackHold>(0.25f);
         timed(p, 0.5f);
       },
       1.25},
      {"a hold of 0 only waits",
       [&](FeedbackPlayer& p) {
         // The move ends at 0.25 + 0.5 = 0.75. The hold adds nothing, but the event's delay now
         // counts from there: 0.75 + 0.125 = 0.875.
         timed(p, 0.5f, 0.25f);
         p.add<eng::FeedbackHold>();
         event(p, 0.125f);
       },
       0.875},
      {"a timed time scale counts, one until the next change does not",
       [](FeedbackPlayer& p) {
         p.add<eng::FeedbackTimeScale>().seconds = 0.25f;
         auto& forever = p.add<eng::FeedbackTimeScale>();
         forever.seconds = 9;
         // With this set the 9 seconds are ignored; otherwise the total would be 9, not 0.25.
         forever.untilNext = true;
       },
       0.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::test::Game game;
    auto* player = eng::createObject("o")->addComponent<FeedbackPlayer>();
    c.build(*player);
    // No frame has run, so the total is available before the player has started.
    EXPECT_DOUBLE_EQ(player->totalDuration(), c.total);
  }
}

TEST(FeedbackPlayer, PlaysForItsTotalDurationFromTheFrameAfterThePlay) {
  Fixture f;
  f.move({2, 4, 0}, 0.5f);
  auto* probe = f.object->addComponent<Probe>();
  f.game.runFrame();  // the probe starts
  // Playing from a hook inside the frame shows that the rest of that same frame does not yet
  // advance the sequence.
  probe->once = [&] { f.player->play(); };
  f.game.runFrame();  // played during the per-frame hooks: the frame draws it at its start
  EXPECT_TRUE(f.player->isPlaying());
  expectNear(f.object->position(), {0, 0, 0}, "in the frame of the play");
  f.game.runFrames(kFramesPerSecond / 4);
  expectNear(f.object->position(), {1, 2, 0}, "half way");
  // This makes 63 of the 64 frames that 0.5 s takes.
  f.game.runFrames(kFramesPerSecond / 4 - 1);
  EXPECT_TRUE(f.player->isPlaying()) << "one frame short of 0.5 s";
  f.game.runFrame();
  EXPECT_FALSE(f.player->isPlaying());
  expectNear(f.object->position(), {2, 4, 0}, "at the end");
}

TEST(FeedbackPlayer, PlayWhilePlayingRestartsFromWhereTheTargetIsNow) {
  Fixture f;
  f.move({2, 0, 0}, 0.5f);
  eng::FeedbackRecorder recorder;
  f.player->play();
  f.game.runFrames(kFramesPerSecond / 4);
  expectNear(f.object->position(), {1, 0, 0});
  // The move begins again from x = 1 with its full 0.5 s, so 32 frames later it is at 1 + (2 - 1)
  // / 2 = 1.5. Had the first play gone on, it would have ended at 2 by then.
  f.player->play();
  f.game.runFrames(kFramesPerSecond / 4);
  expectNear(f.object->position(), {1.5f, 0, 0}, "half of the way from 1 to 2");
  EXPECT_TRUE(f.player->isPlaying()) << "a restart lasts the whole duration again";
  f.game.runFrames(kFramesPerSecond / 4);
  EXPECT_FALSE(f.player->isPlaying());
  // A restart counts as a play of its own.
  EXPECT_EQ(recorder.count("FBs_Test"), 2);
}

TEST(FeedbackPlayer, StopLeavesEverythingWhereItIs) {
  Fixture f;
  f.move({2, 0, 0}, 0.5f);
  int fired = 0;
  // Due at frame 48, after the stop at frame 32 and within the 64 frames of the second play.
  f.player->add<eng::FeedbackEvent>([&] { ++fired; }).delay = 0.375f;
  f.player->play();
  f.game.runFrames(kFramesPerSecond / 4);
  f.player->stop();
  EXPECT_FALSE(f.player->isPlaying());
  // Long enough for both the move and the event to have finished, had the sequence still been
  // running.
  f.game.runFrames(kFramesPerSecond);
  expectNear(f.object->position(), {1, 0, 0}, "nothing jumps to its end");
  EXPECT_EQ(fired, 0) << "items not yet begun never run";
  f.player->stop();  // stopping a stopped sequence is harmless
  f.player->play();
  f.game.runFrames(kFramesPerSecond / 2);
  EXPECT_EQ(fired, 1);
}

TEST(FeedbackPlayer, ASequenceOfLengthZeroCompletesInsidePlay) {
  // The callbacks stored in the player refer to these locals, so they are declared before the
  // fixture and outlive it.
  std::vector<std::string> calls;
  eng::Object* child = nullptr;
  Fixture f([&](eng::Object& o, FeedbackPlayer& p) {
    child = eng::createObject("child", &o);
    p.add<eng::FeedbackEvent>([&] { calls.push_back("first"); });
    auto& off = p.add<eng::FeedbackSetActive>();
    // The child is switched off, not the player's own object, because that would stop the sequence
    // before the later items.
    off.target = child;
    off.active = false;
    auto& grow = p.add<eng::FeedbackScale>();
    grow.target = &o;
    grow.destination = {3, 3, 1};
    grow.duration = 0;
    p.add<eng::FeedbackHold>();
    p.add<eng::FeedbackEvent>([&] { calls.push_back("after the hold"); });
  });
  // Added after everything in setUp, so it lies behind the hold and must still be applied within
  // the same play() call.
  auto& jump = f.move({5, 6, 0}, 0);
  jump.space = FeedbackPosition::Space::Local;
  EXPECT_DOUBLE_EQ(f.player->totalDuration(), 0);
  f.player->play();
  // No frame has run since play(), so all the effects checked below happened inside the call.
  EXPECT_FALSE(f.player->isPlaying());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "after the hold"}));
  EXPECT_FALSE(child->activeSelf());
  expectNear(f.object->localScale(), {3, 3, 1});
  expectNear(f.object->localPosition(), {5, 6, 0});
}

TEST(FeedbackPlayer, ScaledSequencesStandStillAtTimeScaleZeroUnscaledOnesGoOn) {
  eng::test::Game game;
  eng::Object *scaled = nullptr, *unscaled = nullptr;
  game.build([&] {
    // Goes over the addresses of the two pointers, so that the loop can fill them in and tell by
    // address which object it is making.
    for (auto* o : {&scaled, &unscaled}) {
      *o = eng::createObject(o == &scaled ? "scaled" : "unscaled");
      auto* p = (*o)->addComponent<FeedbackPlayer>("FBs_Move");
      p->time = o == &scaled ? eng::FeedbackTime::Scaled : eng::FeedbackTime::Unscaled;
      auto& m = p->add<FeedbackPosition>();
      m.target = *o;
      m.destination = {2, 0, 0};
      m.duration = 0.5f;
    }
  });
  game.runFrame();
  eng::Time::setTimeScale(0);
  game.runFrame();  // the scale applies from this frame
  for (auto* o : {scaled, unscaled}) FeedbackPlayer::at(*o, "FBs_Move").play();
  // 32 frames are half of the 0.5 s move by unscaled time and none of it by scaled time.
  game.runFrames(kFramesPerSecond / 4);
  expectNear(scaled->position(), {0, 0, 0}, "scaled");
  expectNear(unscaled->position(), {1, 0, 0}, "unscaled");
  eng::Time::setTimeScale(1);
  game.runFrames(kFramesPerSecond / 4);  // set between frames: applies from the next one
  expectNear(scaled->position(), {1, 0, 0}, "scaled, resumed");
  // The unscaled move has now had 32 + 32 = 64 frames, its whole length, while the scaled one has
  // had only the last 32.
  EXPECT_FALSE(FeedbackPlayer::at(*unscaled, "FBs_Move").isPlaying());
}

TEST(FeedbackPlayer, ReplacedCurvesPlayOverTheirOwnKeySpan) {
  Fixture f;
  // Each axis is the start plus the distance times the curve's value, here 0 + 4 * value. Progress
  // is mapped onto the curve's own times: for z, a quarter of the way is time 3 + 0.25 * 2 = 3.5,
  // value 0.25, position 1. A curve that ends at 0 brings its axis back to the start, whatever the
  // destination.
  auto& shake = f.move({4, 4, 4}, 0.5f);
  // A shake curve over times 0..20 that leaves 0 and returns to it, as random shakers make them.
  shake.curveX = eng::Curve({{0, 0}, {10, 1}, {20, 0}});
  shake.curveY.clear();                           // no keys: the axis stays where it began
  shake.curveZ = eng::Curve::linear(3, 0, 5, 1);  // another span: progress still spans it whole
  f.player->play();
  struct Step {
    // Counted from the previous step, not from the play: 16, 16 and 32 frames add up to the 64 of
    // the move.
    int frames;
    Vec3 expected;
  };
  const Step steps[] = {
      {kFramesPerSecond / 8, {2, 0, 1}},  // progress 1/4: x at curve time 5, half way up (flat tangents)
      {kFramesPerSecond / 8, {4, 0, 2}},  // progress 1/2: the peak of x
      {kFramesPerSecond / 4, {0, 0, 4}},  // the end: back where it began
  };
  for (const auto& s : steps) {
    f.game.runFrames(s.frames);
    expectNear(f.object->position(), s.expected, "after " + std::to_string(f.game.world().frameCount()) + " frames");
  }
}

TEST(FeedbackPlayer, EventsFireWhenTheSequenceReachesThem) {
  struct Case {
    const char* name;
    std::function<void(Fixture&)> before;  // items ahead of the event
    float delay;
    int framesAfterPlay;  // 0: inside play
  };
  const Case cases[] = {
      {"no delay: inside play", [](Fixture&) {}, 0, 0},
      {"one frame of delay", [](Fixture&) {}, 1.0f / kFramesPerSecond, 1},
      {"a quarter second", [](Fixture&) {}, 0.25f, kFramesPerSecond / 4},
      {"a delay counts from the hold before it",
       [](Fixture& f) {
         // The move ends at 0.25 and the hold at 0.375, so the event is due at 0.375 + 0.125 = 0.5
         // s, which is frame 64.
         f.move({1, 0, 0}, 0.25f);
         f.player->add<eng::FeedbackHold>(0.125f);
       },
       0.125f, kFramesPerSecond / 2},
      {"items side by side do not delay it",
       [](Fixture& f) {
         // The event shares its start with this one-second move, so it is due after 16 frames and
         // not after 144.
         f.move({1, 0, 0}, 1);
       },
       0.125f, kFramesPerSecond / 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    // Has to come before the event is added, since a hold only pushes back the items behind it.
    c.before(f);
    // A list rather than a single number, so that an event firing twice would fail the comparison
    // too.
    std::vector<std::uint64_t> firedAt;
    f.player->add<eng::FeedbackEvent>([&] { firedAt.push_back(eng::Time::frameCount()); }).delay = c.delay;
    // Read before play(), because an event without delay fires inside that call and must show this
    // same frame.
    const std::uint64_t playFrame = eng::Time::frameCount();
    f.player->play();
    f.game.runFrames(kFramesPerSecond);
    EXPECT_EQ(firedAt, (std::vector<std::uint64_t>{playFrame + static_cast<std::uint64_t>(c.framesAfterPlay)}));
  }
}

TEST(FeedbackPlayer, RecorderSeesObjectSequenceAndFrameOfEachPlay) {
  Fixture f;
  auto* other = f.object->addComponent<FeedbackPlayer>("FBs_Other");
  eng::FeedbackRecorder recorder;
  // This player has no items, yet its play is recorded like any other.
  f.player->play();
  f.game.runFrames(3);
  other->play();
  other->setEnabled(false);
  other->play();  // not played: a disabled player only warns
  // Stops the test on a wrong count, since the checks below index both entries.
  ASSERT_EQ(recorder.plays().size(), 2u);
  EXPECT_EQ(recorder.sequences(), (std::vector<std::string>{"FBs_Test", "FBs_Other"}));
  EXPECT_EQ(recorder.plays()[0].object, f.object);
  EXPECT_EQ(recorder.plays()[0].objectName, "thing");
  EXPECT_EQ(recorder.plays()[1].frame, recorder.plays()[0].frame + 3);
  EXPECT_TRUE(f.game.logContains("feedback \"FBs_Other\" on \"thing\" played while inactive or disabled"));
  EXPECT_EQ(FeedbackPlayer::find(*f.object, "FBs_Other"), other);
  // For a name the object does not have, find gives null while at throws.
  EXPECT_EQ(FeedbackPlayer::find(*f.object, "FBs_None"), nullptr);
  EXPECT_THROW(FeedbackPlayer::at(*f.object, "FBs_None"), eng::UsageError);
}

TEST(FeedbackPlayer, AnEventMayRestartItsOwnSequence) {
  Fixture f;
  eng::FeedbackRecorder recorder;
  int laps = 0;
  f.move({1, 0, 0}, 0.25f);
  f.player
      ->add<eng::FeedbackEvent>([&] {
        // Laps 1 and 2 restart and lap 3 does not, which makes three plays with the first. They
        // are 32 frames apart, so the last one ends at frame 96, within the 128 that are run.
        if (++laps < 3) f.player->play();
      })
      .delay = 0.25f;
  int after = 0;
  // Comes after the restarting event in the list, so laps 1 and 2 cut it off and only lap 3
  // reaches it.
  f.player->add<eng::FeedbackEvent>([&] { ++after; }).delay = 0.25f;  // due in the same frame
  f.player->play();
  f.game.runFrames(kFramesPerSecond);
  EXPECT_EQ(laps, 3);
  EXPECT_EQ(after, 1) << "a restart from inside the sequence ends the old play's frame";
  ASSERT_EQ(recorder.plays().size(), 3u);
  EXPECT_EQ(recorder.plays()[2].frame - recorder.plays()[1].frame, std::uint64_t{kFramesPerSecond / 4});
}

TEST(FeedbackPlayer, SwitchingOffItsObjectStopsTheSequence) {
  Fixture f;
  int fired = 0;
  auto& off = f.player->add<eng::FeedbackSetActive>();
  off.target = f.object;
  off.active = false;
  // The object goes off at frame 16, before the event due at frame 32, which therefore never
  // fires.
  off.delay = 0.125f;
  f.player->add<eng::FeedbackEvent>([&] { ++fired; }).delay = 0.25f;
  f.player->play();
  f.game.runFrames(kFramesPerSecond);
  EXPECT_FALSE(f.player->isPlaying());
  EXPECT_EQ(fired, 0);
}

TEST(FeedbackPlayer, AFailingItemIsLoggedAndTheRestStillPlays) {
  Fixture f;
  // Fails when the item begins, while the event after it fails when it is applied; the log names
  // the item's index from 0, its kind and the stage.
  f.player->add<FeedbackPosition>().duration = 0.25f;  // no target
  f.player->add<eng::FeedbackEvent>([] { throw std::runtime_error("boom"); });
  int fired = 0;
  f.player->add<eng::FeedbackEvent>([&] { ++fired; }).delay = 0.125f;
  f.player->play();
  // 64 frames outlast both the 0.25 s move and the event due at frame 16, so the sequence has to
  // be over despite the two failures.
  f.game.runFrames(kFramesPerSecond / 2);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(f.player->isPlaying());
  EXPECT_TRUE(f.game.logContains("feedback \"FBs_Test\" on \"thing\", item 0 (position) begin"));
  EXPECT_TRUE(f.game.logContains("item 1 (event) apply"));
}

TEST(FeedbackPlayer, BadTimesFailAtPlayAndLeaveTheSequenceAlone) {
  Fixture f;
  f.move({2, 0, 0}, 0.5f);
  f.player->play();
  f.game.runFrames(kFramesPerSecond / 4);
  // The item joins a sequence that is halfway through, so the refused play() has a running play it
  // could have disturbed.
  auto& bad = f.move({0, 0, 0}, -1);
  EXPECT_THROW(f.player->play(), eng::UsageError);
  EXPECT_THROW((void)f.player->totalDuration(), eng::UsageError);
  EXPECT_TRUE(f.player->isPlaying()) << "the failed play changed nothing";
  bad.duration = 0;
  // NaN is neither below 0 nor above it, so a plain test for negative times would let it through.
  bad.delay = std::numeric_limits<float>::quiet_NaN();
  EXPECT_THROW(f.player->play(), eng::UsageError);
}

}  // namespace
