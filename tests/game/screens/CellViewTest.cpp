// The cell view's own ball list: a reset to an empty pile, where new balls stand, and how the
// move steps of one split take the balls out one a frame with the normal look from three down.

#include "tests/game/screens/PanelScene.h"
#include "tests/game/screens/ReactorScene.h"

#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"

#include "game/framework/ReferencePool.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/RAM.h"
#include "game/screens/reactor/ElementBall.h"
#include "game/screens/reactor/GridManager.h"
#include "game/screens/reactor/SimUI_Element.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ember::GridPos;
using ember::ReferencePool;
using views_test::ReactorScene;
using views_test::settle;

void sendMove(GridPos from, GridPos to) {
  ReactorScene::send(ReferencePool::Spawn<ember::FissionElementMoveEvent>()->Set(from, to));
}

TEST(CellView, ResetToAnEmptyPileFadesTheOldBallsTakesTheIndexAndMakesNone) {
  ReactorScene s;
  s.enter("sparse");
  s.frames(3);
  ember::SimUI_Element& view = ReactorScene::view({2, 4});
  const std::vector<eng::Ref<eng::Object>> old = view.Balls;
  ASSERT_EQ(old.size(), 5u);
  const std::size_t ballsInScene = s.game().world().findComponents<ember::ElementBall>().size();

  view.InitElements(0, {2, 3});
  EXPECT_EQ(view.IndexPos, (GridPos{2, 3}));
  EXPECT_TRUE(view.Balls.empty());
  for (const auto& ball : old) {
    ASSERT_TRUE(ball);
    EXPECT_TRUE(ball->getComponent<ember::ElementBall>()->FBs_Fade->isPlaying());
  }
  EXPECT_EQ(s.game().world().findComponents<ember::ElementBall>().size(), ballsInScene);  // none made
  s.frames(60);
  for (const auto& ball : old) EXPECT_FALSE(ball);  // faded and taken away
}

TEST(CellView, FirstBallStandsOnTheCellAndTheNextOnesNearItAndApart) {
  for (int round = 0; round < 4; ++round) {  // the engine's draws go on from round to round
    SCOPED_TRACE("round " + std::to_string(round));
    ReactorScene s;
    s.enter("sparse");
    s.frames(3);
    ember::SimUI_Element& view = ReactorScene::view({2, 1});
    ASSERT_TRUE(view.Balls.empty());
    view.InitElements(3, {2, 1});
    ASSERT_EQ(view.Balls.size(), 3u);
    const eng::Vec3 centre = ReactorScene::grid().GetIndexToWorldPos({2, 1});
    EXPECT_EQ(view.Balls[0]->position(), centre);
    for (std::size_t i = 1; i < view.Balls.size(); ++i) {
      const eng::Vec3 p = view.Balls[i]->position();
      EXPECT_LE(eng::distance(p, centre), ember::RAM::RANDOMRADIUS + 1e-4f);
      EXPECT_GT(eng::distance(p, centre), 0.0f);
      EXPECT_EQ(p.z, centre.z);
    }
    EXPECT_NE(view.Balls[1]->position(), view.Balls[2]->position());
  }
}

// The four flights of a split of four: one move step a frame, the oldest ball first, and the normal
// look as soon as the first of them leaves three.
TEST(CellView, MoveStepsOfASplitOfFourTakeOneBallAFrameAndTheNormalLookFromThreeDown) {
  ReactorScene s;
  s.enter("sparse");
  settle(s);  // the panels queue their steps of the level's entry too
  ember::SimUI_Element& from = ReactorScene::view({2, 1});
  from.InitElements(4, {2, 1});
  const std::vector<eng::Ref<eng::Object>> balls = from.Balls;
  ASSERT_FALSE(from.FBs_Normal->isPlaying());
  const GridPos targets[] = {{2, 2}, {1, 1}, {3, 1}, {2, 0}};
  for (GridPos to : targets) sendMove({2, 1}, to);
  EXPECT_EQ(ReactorScene::balls({2, 1}), 4);  // steps, not yet shown

  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE("flight " + std::to_string(k));
    s.frames(1);
    EXPECT_EQ(ReactorScene::balls({2, 1}), static_cast<int>(3 - k));
    EXPECT_TRUE(from.FBs_Normal->isPlaying());
    ASSERT_TRUE(balls[k]);
    EXPECT_EQ(balls[k]->getComponent<ember::ElementBall>()->CurrentIndexPos, targets[k]);
  }
  EXPECT_EQ(ReactorScene::view({2, 2}).Balls.back(), balls[0]);
  EXPECT_EQ(ReactorScene::view({3, 1}).Balls.back(), balls[2]);

  // A pile of five keeps its look after one flight: four are left.
  ASSERT_EQ(ReactorScene::balls({2, 4}), 5);
  sendMove({2, 4}, {2, 5});
  s.frames(1);
  EXPECT_EQ(ReactorScene::balls({2, 4}), 4);
  EXPECT_FALSE(ReactorScene::view({2, 4}).FBs_Normal->isPlaying());
}

}  // namespace
