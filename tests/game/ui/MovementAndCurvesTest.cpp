// MoveTo and the random shake curves: where a move starts from, which destination queued moves
// take, and the keys the curve generators give the position feedbacks.

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackPosition.h"
#include "engine/test/TestGame.h"

#include "game/ui/AnimationTimelineController.h"
#include "game/ui/MoveTo.h"
#include "game/ui/RandCurve2.h"
#include "game/ui/RandCurveGenerator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ember::MoveTo;
using ember::RandCurve2;
using ember::RandCurveGenerator;

// A ball with a MoveTo whose sequence sits on a child, as the particle balls are built.
struct Mover {
  eng::test::Game game;
  eng::Object* ball = nullptr;
  MoveTo* move = nullptr;
  eng::FeedbackPosition* position = nullptr;
  Mover() {
    game.build([&] {
      eng::createObject("timeline")->addComponent<ember::AnimationTimelineController>();
      ball = eng::createObject("ball");
      eng::Object* feedback = eng::createObject("FBs_MoveTo", ball);
      auto* player = feedback->addComponent<eng::FeedbackPlayer>("FBs_MoveTo");
      position = &player->add<eng::FeedbackPosition>();
      // A length of its own, different from the one second most moves ask for, so that a test can
      // tell whether MoveTo replaced it.
      position->duration = 3;
      move = ball->addComponent<MoveTo>();
      move->Target = ball;
    });
  }
  eng::Vec3 at() const { return ball->position(); }
};

// Compares x and y within a thousandth, because positions part of the way through a move are sums
// of float steps. The z axis is not checked.
void expectNear(eng::Vec3 a, eng::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
}

TEST(MoveTo, ASecondMoveRestartsFromWhereTheTargetIsNow) {
  Mover m;
  m.move->MoveToWorldImmidietly({8, 0, 0}, 1);
  m.game.runFrames(64);  // half a second
  expectNear(m.at(), {4, 0, 0});
  // The second move begins while the first is half done, at (4, 0). Half a second later the ball
  // is at (4, 4); a start remembered from the first move would give (2, 4).
  m.move->MoveToWorldImmidietly({4, 8, 0}, 1);
  m.game.runFrames(64);
  expectNear(m.at(), {4, 4, 0});  // halfway from (4, 0), not from the first start
  m.game.runFrames(64);
  expectNear(m.at(), {4, 8, 0});
}

TEST(MoveTo, ZeroDurationKeepsTheFeedbacksOwn) {
  Mover m;
  // A duration of 0 means "leave the feedback's duration alone", not "jump there". The 3 units
  // then take 3 seconds, so 128 frames, one second, bring the ball to x = 1.
  m.move->MoveToWorldImmidietly({3, 0, 0}, 0);
  EXPECT_EQ(m.position->duration, 3);
  m.game.runFrames(128);
  expectNear(m.at(), {1, 0, 0});
}

TEST(MoveTo, QueuedMovesAllGoToTheLastDestination) {
  Mover m;
  m.move->MoveToWorldInAnimation({8, 0, 0}, 1, 0.5f);
  // Both queued moves share one destination, which this call overwrites before the first step
  // begins. That step therefore heads for (0, 8): a quarter of the way is (0, 2), where its own
  // destination would have given (2, 0). The ball has no parent, so local and world coordinates
  // agree here.
  m.move->MoveToLocal({0, 8, 0}, 1, 0.5f);
  EXPECT_EQ(m.at(), (eng::Vec3{0, 0, 0}));  // nothing moves before its step begins
  m.game.runFrames(33);                     // the first step began in frame 1: a quarter second of the move
  expectNear(m.at(), {0, 2, 0});
}

TEST(MoveTo, WithoutAPositionFeedbackSaysSoAndStaysPut) {
  eng::test::Game game;
  MoveTo* move = nullptr;
  // The object has neither a feedback player nor a Target. The move must end in a log message and
  // leave the object at the origin.
  game.build([&] { move = eng::createObject("bare")->addComponent<MoveTo>(); });
  move->MoveToWorldImmidietly({1, 1, 0}, 1);
  EXPECT_TRUE(game.logContains("no feedback sequence"));
  EXPECT_EQ(move->object().position(), (eng::Vec3{}));
}

std::vector<float> keyTimes(const eng::Curve& c) {
  std::vector<float> out;
  for (const auto& k : c.keys()) out.push_back(k.time);
  return out;
}

TEST(RandCurveGenerator, KeysRunFromZeroToTwicePointNumber) {
  struct Case {
    int points;
    std::vector<float> times;
  };
  // A curve gets as many keys as PointNumber. All but the last sit at whole times from 0 to n - 2,
  // and the last sits at 2n: three points give 0, 1 and 6. Two points leave just the two ends, 0
  // and 4.
  const Case cases[] = {{10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 20}}, {2, {0, 4}}, {3, {0, 1, 6}}};
  eng::test::Game game;
  RandCurveGenerator* gen = nullptr;
  game.build([&] { gen = eng::createObject("shaker")->addComponent<RandCurveGenerator>(); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    gen->PointNumber = c.points;
    eng::Curve curve;
    gen->GenerateRandCurve(curve);
    EXPECT_EQ(keyTimes(curve), c.times);
    // Both ends are pinned to 0 so that a shake starts and finishes without an offset. The values
    // between are random, so they can be checked only against their range of -1 to 1.
    EXPECT_EQ(curve.keys().front().value, 0);
    EXPECT_EQ(curve.keys().back().value, 0);
    for (const auto& k : curve.keys()) {
      EXPECT_GE(k.value, -1);
      EXPECT_LE(k.value, 1);
      EXPECT_EQ(k.inTangent, 0);
      EXPECT_EQ(k.outTangent, 0);
    }
  }
}

TEST(RandCurveGenerator, StartGivesEveryPositionFeedbackNewCurvesThatPlayWhole) {
  eng::test::Game game;
  // A fixed seed makes the draws repeat from run to run. The checks below that two random values
  // differ would otherwise depend on chance.
  eng::Random::seed(7);
  eng::Object* shaker = nullptr;
  eng::FeedbackPlayer* player = nullptr;
  std::vector<eng::FeedbackPosition*> positions;
  game.build([&] {
    shaker = eng::createObject("shaker");
    // The home position is off the origin, so coming back to it cannot be confused with being
    // reset to zero.
    shaker->setPosition({1, 1, 0});
    player = shaker->addComponent<eng::FeedbackPlayer>("FBs_positionShaker");
    for (int i = 0; i < 2; ++i) {
      auto& p = player->add<eng::FeedbackPosition>();
      p.target = shaker;
      p.destination = {2, 2, 0};
      p.duration = 1;
      positions.push_back(&p);
    }
    shaker->addComponent<RandCurveGenerator>();
  });
  // The generator fills the curves by the end of the first frame, without being called. Code that
  // reads or plays them earlier would not yet have the random ones.
  game.runFrame();
  for (auto* p : positions) {
    EXPECT_EQ(keyTimes(p->curveX), (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 8, 20}));
    EXPECT_EQ(p->curveY.keys().size(), 10u);
    EXPECT_NE(p->curveX.keys()[1].value, p->curveY.keys()[1].value);  // drawn one after the other
  }
  EXPECT_NE(positions[0]->curveX.keys()[1].value, positions[1]->curveX.keys()[1].value);

  // The keys run to time 20 but the feedback lasts one second: it shakes and comes back home.
  positions.resize(1);
  player->play();
  bool moved = false;
  // These 128 frames cover the feedback's one second. The flag latches on the first frame away
  // from home, since the shaker may cross home again during the shake.
  for (int i = 0; i < 128; ++i) {
    game.runFrame();
    moved = moved || !(shaker->position() == eng::Vec3{1, 1, 0});
  }
  EXPECT_TRUE(moved);
  // Two frames past the end let the feedback finish. The comparison after them is exact, so the
  // shaker has to return to its starting place without any drift.
  game.runFrames(2);
  EXPECT_EQ(shaker->position(), (eng::Vec3{1, 1, 0}));
}

TEST(RandCurve2, PicksACopyOfARandomCurvePerAxisXFirst) {
  eng::test::Game game;
  // Each curve is constant at 10 * (index + 1), so a single evaluation tells which one was picked:
  // 20 means index 1.
  const std::vector<eng::Curve> curves{eng::Curve::constant(0, 1, 10), eng::Curve::constant(0, 1, 20),
                                       eng::Curve::constant(0, 1, 30)};
  // The test draws the two expected indices itself, then seeds again so that the component gets
  // the same sequence. This holds only while the component draws x before y and nothing else takes
  // a random number between the seeding and its draws.
  eng::Random::seed(99);
  const int ix = eng::Random::range(0, 3);
  const int iy = eng::Random::range(0, 3);
  eng::Random::seed(99);

  RandCurve2* rand = nullptr;
  eng::FeedbackPosition* position = nullptr;
  game.build([&] {
    eng::Object* o = eng::createObject("shaker");
    auto* player = o->addComponent<eng::FeedbackPlayer>("FBs");
    position = &player->add<eng::FeedbackPosition>();
    rand = o->addComponent<RandCurve2>();
    rand->Curves = curves;
  });
  game.runFrame();
  // The test never fills this list: the component collects the position feedbacks on its own.
  ASSERT_EQ(rand->FeedbackPositions.size(), 1u);
  EXPECT_EQ(position->curveX.evaluate(0), 10.0f * static_cast<float>(ix + 1));
  EXPECT_EQ(position->curveY.evaluate(0), 10.0f * static_cast<float>(iy + 1));
  position->curveX.clear();
  EXPECT_FALSE(rand->Curves.at(static_cast<std::size_t>(ix)).empty());  // the list keeps its own
}

TEST(RandCurve2, EmptyCurveListLeavesTheFeedbacksAndSaysSo) {
  eng::test::Game game;
  eng::FeedbackPosition* position = nullptr;
  game.build([&] {
    eng::Object* o = eng::createObject("shaker");
    position = &o->addComponent<eng::FeedbackPlayer>("FBs")->add<eng::FeedbackPosition>();
    o->addComponent<RandCurve2>();
  });
  game.runFrame();
  // Two keys are what the feedback had from the start, so an empty list must neither clear nor
  // replace its curve.
  EXPECT_EQ(position->curveX.keys().size(), 2u);
  EXPECT_TRUE(game.logContains("no curves"));
}

}  // namespace
