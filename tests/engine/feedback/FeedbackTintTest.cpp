// Colour, alpha and scale items: each moves from the value its target has when the item begins.

#include "tests/engine/feedback/FeedbackTestSupport.h"

#include "engine/core/World.h"
#include "engine/feedback/FeedbackAlpha.h"
#include "engine/feedback/FeedbackColor.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackScale.h"
#include "engine/test/TestGame.h"

#include <gtest/gtest.h>

namespace {

using feedback_test::Swatch;

// The trace label names the check that failed, since one test calls this more than once. The
// tolerance absorbs rounding from many small steps.
void expectColor(eng::Color actual, eng::Color expected, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST(FeedbackTint, ColourAndAlphaRunSideBySideWithoutUndoingEachOther) {
  eng::test::Game game;
  Swatch* swatch = nullptr;
  eng::FeedbackPlayer* player = nullptr;
  game.build([&] {
    auto* o = eng::createObject("ball");
    swatch = o->addComponent<Swatch>();
    // Opaque black makes the start value of the moving channels 0, so half way shows exactly half
    // of each destination.
    swatch->value = {0, 0, 0, 1};
    player = o->addComponent<eng::FeedbackPlayer>("FBs_Red");
    auto& red = player->add<eng::FeedbackColor>();
    red.setTarget(swatch);
    // If the colour item did write alpha, 0.123 would turn up in the checks below, where the fade
    // alone decides it.
    red.destination = {1, 0, 0.5f, 0.123f};  // its alpha is not used
    red.duration = 0.5f;
    auto& fade = player->add<eng::FeedbackAlpha>();
    fade.setTarget(swatch);
    fade.destination = 0;
    fade.duration = 0.25f;
    auto& grow = player->add<eng::FeedbackScale>();
    grow.target = o;
    grow.destination = {3, 5, 1};
    grow.duration = 0.5f;
  });
  game.runFrame();
  player->play();
  // At 128 frames a second, 32 frames are 0.25 s: the whole fade but half of the 0.5 s colour
  // move, so red is 0.5 and blue 0.25.
  game.runFrames(32);
  expectColor(swatch->value, {0.5f, 0, 0.25f, 0}, "alpha done, colour half way");
  game.runFrames(32);
  expectColor(swatch->value, {1, 0, 0.5f, 0}, "both done");
  // Compared without a tolerance: a finished item has to land on its destination itself, not
  // merely close to it.
  EXPECT_EQ(swatch->object().localScale(), (eng::Vec3{3, 5, 1}));
}

TEST(FeedbackTint, AGoneTargetIsSkipped) {
  eng::test::Game game;
  eng::FeedbackPlayer* player = nullptr;
  Swatch* swatch = nullptr;
  game.build([&] {
    swatch = eng::createObject("sprite")->addComponent<Swatch>();
    player = eng::createObject("o")->addComponent<eng::FeedbackPlayer>("FBs_Fade");
    auto& fade = player->add<eng::FeedbackAlpha>();
    fade.setTarget(swatch);
    fade.duration = 0.25f;
  });
  game.runFrame();
  player->play();
  // Destroyed after play(), so the item already has its target when that target goes. The player
  // sits on another object and lives on.
  eng::destroy(&swatch->object());
  // 40 frames outlast the 32 that the fade needs, so the player has to finish even with nothing
  // left to fade.
  game.runFrames(40);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->item<eng::FeedbackAlpha>()->target(), nullptr);
  EXPECT_FALSE(game.logContains("alpha")) << "a target destroyed while fading is no error";
}

}  // namespace
