// The global time-scale event: held until the next change, or held for a time and then restored,
// also when the sequence that raised it is stopped or gone.

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackTimeScale.h"
#include "engine/feedback/TimeScaler.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kFramesPerSecond = 128;

// The time scale of each of the next n frames.
std::vector<double> scalesOver(eng::test::Game& game, int n) {
  std::vector<double> out;
  for (int i = 0; i < n; ++i) {
    game.runFrame();
    out.push_back(eng::Time::timeScale());
  }
  return out;
}

std::vector<double> repeated(double scale, int n) { return std::vector<double>(static_cast<std::size_t>(n), scale); }

std::vector<double> concat(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(TimeScaler, ATimedChangeFromASequenceIsRestoredWhateverBecomesOfTheSequence) {
  enum class Then { PlaysOn, Stopped, Destroyed };
  for (const Then then : {Then::PlaysOn, Then::Stopped, Then::Destroyed}) {
    SCOPED_TRACE(static_cast<int>(then));
    eng::test::Game game;
    eng::FeedbackPlayer* player = nullptr;
    game.build([&] {
      player = eng::createObject("o")->addComponent<eng::FeedbackPlayer>("FBs_HitStop");
      auto& slow = player->add<eng::FeedbackTimeScale>();
      slow.scale = 0.25;
      slow.seconds = 0.25f;
    });
    game.runFrame();
    player->play();
    if (then == Then::Stopped) player->stop();
    if (then == Then::Destroyed) eng::destroy(&player->object());
    EXPECT_TRUE(eng::TimeScaler::holding());
    // Raised between frames: 0.25 from the next frame for 0.25 s of real time, then 1 again.
    EXPECT_EQ(scalesOver(game, 40), concat(repeated(0.25, kFramesPerSecond / 4), repeated(1, 8)));
    EXPECT_FALSE(eng::TimeScaler::holding());
  }
}

TEST(TimeScaler, UntilNextHoldsAndTimedChangesReturnToIt) {
  eng::test::Game game;
  game.runFrame();
  eng::TimeScaler::raise({.scale = 5, .untilNext = true});
  eng::TimeScaler::raise({.scale = 0, .seconds = 0.25});  // same frame: returns to 5, not to the old 1
  EXPECT_EQ(scalesOver(game, 40), concat(repeated(0, kFramesPerSecond / 4), repeated(5, 8)));
  EXPECT_EQ(scalesOver(game, 500), repeated(5, 500)) << "held until the next change";

  eng::TimeScaler::raise({.scale = 0.5, .seconds = 0.125});
  game.runFrames(8);
  eng::TimeScaler::raise({.scale = 0.25, .seconds = 0.125});  // replaces the first; still returns to 5
  EXPECT_EQ(scalesOver(game, 20), concat(repeated(0.25, kFramesPerSecond / 8), repeated(5, 4)));

  eng::TimeScaler::raise({.scale = 0.5, .seconds = 0.125});
  game.runFrames(2);
  eng::TimeScaler::raise({.scale = 1, .untilNext = true});  // ends the timed hold: nothing is restored
  EXPECT_FALSE(eng::TimeScaler::holding());
  EXPECT_EQ(scalesOver(game, 40), repeated(1, 40));
}

TEST(TimeScaler, BadValuesFailLoudly) {
  eng::test::Game game;
  const eng::TimeScaleChange bad[] = {
      {.scale = -1, .untilNext = true},
      {.scale = std::numeric_limits<double>::quiet_NaN(), .untilNext = true},
      {.scale = 1, .seconds = -0.5},
  };
  for (const auto& change : bad) {
    SCOPED_TRACE(std::to_string(change.scale) + " for " + std::to_string(change.seconds));
    EXPECT_THROW(eng::TimeScaler::raise(change), eng::UsageError);
  }
  EXPECT_FALSE(eng::TimeScaler::holding());
}

}  // namespace
