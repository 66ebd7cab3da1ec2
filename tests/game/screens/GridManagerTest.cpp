// The reactor grid view: building the grid, cell positions, resetting the cell views on a new map,
// the pause queued before each layer, and the pile shown under the touch cursor.

#include "tests/game/screens/ReactorScene.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/test/TestGame.h"
#include "engine/text/TextRenderer.h"

#include "game/content/ReactorViewTemplates.h"
#include "game/framework/ReferencePool.h"
#include "game/reactor/event/LevelEvents.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/reactor/ElementBall.h"
#include "game/screens/reactor/GridManager.h"
#include "game/screens/reactor/SimUI_Button_Grid.h"
#include "game/screens/reactor/SimUI_Element.h"
#include "game/ui/AnimationTimelineController.h"
#include "game/ui/SimUI_Cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ember::AnimationTimelineController;
using ember::GridManager;
using ember::GridPos;
using views_test::ReactorScene;

// A grid manager alone with the real templates and a display-step queue.
struct BareGrid {
  eng::test::Game game;
  GridManager* grid = nullptr;
  BareGrid(GridPos mapSize, float space, eng::Vec3 at, double step = 1.0 / 128.0)
      : game(eng::test::GameOptions{.step = step}) {
    ember::RegisterReactorViewTemplates();
    game.build([&] {
      eng::createObject("queue")->addComponent<AnimationTimelineController>();
      eng::Object* o = eng::createObject("grid");
      o->setPosition(at);
      grid = o->addComponent<GridManager>();
      grid->mapSize = mapSize;
      grid->space = space;
      grid->SimUI_Grid = std::string(ember::kReactorGridControl);
      grid->Template_SimUI_Element = std::string(ember::kReactorCellView);
    });
    game.runFrames(2);  // the manager builds the grid; the views start
  }
};

TEST(GridManager, BuildsOneControlAndOneViewPerInnerCellOnTheCellPitch) {
  struct Case {
    GridPos mapSize;
    int cells;
  };
  const Case cases[] = {{{7, 7}, 25}, {{5, 5}, 9}, {{2, 7}, 0}, {{7, 2}, 0}, {{3, 4}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("map " + std::to_string(c.mapSize.x) + "x" + std::to_string(c.mapSize.y));
    BareGrid g(c.mapSize, 2.5f, {1, -2, 0});
    EXPECT_EQ(g.game.world().findComponents<ember::SimUI_Button_Grid>().size(), static_cast<std::size_t>(c.cells));
    EXPECT_EQ(g.game.world().findComponents<ember::SimUI_Element>().size(), static_cast<std::size_t>(c.cells));
    EXPECT_EQ(g.grid->Dict_Element.size(), static_cast<std::size_t>(c.cells));
    for (auto* button : g.game.world().findComponents<ember::SimUI_Button_Grid>()) {
      const GridPos i = button->IndexPos;
      EXPECT_GE(i.x, 1);
      EXPECT_LE(i.x, c.mapSize.x - 2);
      EXPECT_GE(i.y, 1);
      EXPECT_LE(i.y, c.mapSize.y - 2);
      EXPECT_EQ(button->object().position(), g.grid->GetIndexToWorldPos(i));
      ASSERT_NE(g.grid->GetElement(i), nullptr);
      EXPECT_EQ(g.grid->GetElement(i)->object().position(), button->object().position());
    }
  }
}

TEST(GridManager, CellPositionsAreTheManagersPlusTheSpacingForAnyIndex) {
  {
    BareGrid g({7, 7}, 2.5f, {1, -2, 0});
    EXPECT_EQ(g.grid->GetIndexToWorldPos({3, 5}), (eng::Vec3{1 + 7.5f, -2 + 12.5f, 0}));
    EXPECT_EQ(g.grid->GetIndexToWorldPos({0, 3}), (eng::Vec3{1, -2 + 7.5f, 0}));           // an edge slot
    EXPECT_EQ(g.grid->GetIndexToWorldPos({-1, 9}), (eng::Vec3{1 - 2.5f, -2 + 22.5f, 0}));  // outside the reactor
    EXPECT_EQ(g.grid->GetElement({3, 5})->object().position(), g.grid->GetIndexToWorldPos({3, 5}));
    for (GridPos none : {GridPos{0, 3}, GridPos{6, 6}, GridPos{7, 3}, GridPos{-1, -1}})
      EXPECT_EQ(g.grid->GetElement(none), nullptr);
  }
  BareGrid small({5, 5}, 1, {});
  EXPECT_NE(small.grid->GetElement({3, 3}), nullptr);
  EXPECT_EQ(small.grid->GetElement({4, 4}), nullptr);
}

TEST(GridManager, ASecondManagerRemovesItsObject) {
  BareGrid g({7, 7}, 1, {});
  GridManager* second = nullptr;
  g.game.build([&] { second = eng::createObject("second")->addComponent<GridManager>(); });
  g.game.runFrames(2);
  EXPECT_EQ(GridManager::instance(), g.grid);
  EXPECT_EQ(g.game.world().find("second"), nullptr);
  (void)second;
}

TEST(GridManager, LayerPauseFollowsTheTable) {
  struct Case {
    int layer;
    float seconds;
  };
  const Case cases[] = {{0, 0.5f},     {1, 0.5f},   {2, 0.5f},     {3, 1.0f / 3}, {4, 0.25f}, {5, 0.2f}, {6, 1.0f / 6},
                        {7, 1.0f / 7}, {8, 0.125f}, {9, 1.0f / 9}, {10, 0},       {11, 0},    {499, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("layer " + std::to_string(c.layer));
    EXPECT_FLOAT_EQ(GridManager::LayerPause(c.layer), c.seconds);
  }
}

// Frames of 0.125 s: a pause of d seconds lasts the fewest frames whose time is more than d.
TEST(GridManager, NextLayerEventHoldsTheReplayForThePause) {
  struct Case {
    int layer;
    int frames;
  };
  const Case cases[] = {{0, 5}, {2, 5}, {3, 3}, {4, 3}, {8, 2}, {10, 1}, {42, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("layer " + std::to_string(c.layer));
    BareGrid g({7, 7}, 1, {}, 0.125);
    std::uint64_t markFrame = 0, afterFrame = 0;
    AnimationTimelineController::AddAnimation(
        0, [&] { markFrame = eng::Time::frameCount(); }, nullptr);
    ReactorScene::send(ember::ReferencePool::Spawn<ember::NextLayerEvent>()->Set(c.layer));
    AnimationTimelineController::AddAnimation(
        0, [&] { afterFrame = eng::Time::frameCount(); }, nullptr);
    g.game.runFrames(12);
    ASSERT_NE(markFrame, 0u);
    EXPECT_EQ(afterFrame - markFrame, static_cast<std::uint64_t>(1 + c.frames));  // mark, then the pause
  }
}

TEST(GridManager, MapInitEventSetsEveryViewToItsPileAtOnce) {
  ReactorScene s;
  for (const char* level : {"sparse", "cross", "sparse"}) {
    SCOPED_TRACE(level);
    s.enter(level);  // no frame runs: the views are reset inside the entry
    for (int x = 1; x <= 5; ++x)
      for (int y = 1; y <= 5; ++y) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(ReactorScene::view({x, y}).IndexPos, (GridPos{x, y}));
        EXPECT_EQ(ReactorScene::balls({x, y}), ReactorScene::pile({x, y}));
      }
    s.frames(3);
  }
  // The balls of the maps left fade out and go: only the current piles' balls remain.
  s.frames(60);
  int piles = 0;
  for (int x = 1; x <= 5; ++x)
    for (int y = 1; y <= 5; ++y) piles += ReactorScene::pile({x, y});
  EXPECT_EQ(s.game().world().findComponents<ember::ElementBall>().size(), static_cast<std::size_t>(piles));
}

TEST(GridManager, AMapInitEventWithoutAMapChangesNothing) {
  ReactorScene s;
  s.enter("sparse");
  ReactorScene::send(ember::ReferencePool::Spawn<ember::MapInitEvent>());
  EXPECT_EQ(ReactorScene::balls({2, 4}), 5);
}

// The cursor's number box, driven by touches at the cells' screen points.
struct CursorScene : ReactorScene {
  ember::SimUI_Cursor* cursor = nullptr;
  eng::Object* box = nullptr;
  CursorScene() {
    eng::CollisionLayers::define(ember::SimUI_Cursor::kCollisionLayer);
    game().build([&] {
      eng::Object* c = eng::createObject("Cursor");
      c->setPosition(ember::SimUI_Cursor::kParkedPosition);
      c->addComponent<eng::BoxCollider>(eng::Vec2{0.1f, 0.1f}, ember::SimUI_Cursor::kCollisionLayer);
      cursor = c->addComponent<ember::SimUI_Cursor>();
      cursor->_touchMoveThreadshold = ember::kTouchMoveThreshold;
      box = eng::createObject("NumberBox", c);
      box->setActive(false);
      cursor->Kuang = box;
      ember::RuntimeDataMgr::Instance()->Cursor = ember::OpaqueRef::Of<ember::SimUI_Cursor>(cursor);
    });
    frames(1);
  }
  // The screen point (pixels, y up, as input reports them) of a cell's centre.
  static eng::Vec2 screenOf(GridPos cell) {
    const eng::Vec3 w = grid().GetIndexToWorldPos(cell);
    return {960 + w.x * ember::kWorldPixelsPerUnit, 540 + w.y * ember::kWorldPixelsPerUnit};
  }
};

TEST(GridManager, TheCursorShowsThePileOfTheCellItEntersAndHidesItOnLeaving) {
  struct Case {
    GridPos cell;
    bool shown;
  };
  // "sparse": (2, 4) holds 5, (3, 1) holds 1, (2, 1) holds 0.
  const Case cases[] = {{{2, 4}, true}, {{3, 1}, true}, {{2, 1}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cell.x) + "," + std::to_string(c.cell.y));
    CursorScene s;
    s.enter("sparse");
    s.frames(3);
    s.game().touchDown(CursorScene::screenOf(c.cell));
    s.frames(3);
    EXPECT_EQ(s.box->activeSelf(), c.shown);
    s.game().touchUp();
    s.frames(3);
    EXPECT_FALSE(s.box->activeSelf());
  }
}

// The number box shows the model's pile when the cursor enters, not the balls the replay shows:
// after a reaction is computed and before its replay, (5, 4) holds 2 particles but 1 ball.
TEST(GridManager, TheNumberBoxShowsTheModelsPileNotTheBallsOfTheReplay) {
  struct Case {
    GridPos cell;
    const char* text;  // "" with the box hidden
  };
  const Case cases[] = {{{5, 4}, "2"}, {{3, 3}, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cell.x) + "," + std::to_string(c.cell.y));
    CursorScene s;
    eng::TextRenderer* text = nullptr;
    s.game().build([&] { text = eng::createObject("Text", s.box)->addComponent<eng::TextRenderer>(); });
    s.cursor->Text = text;
    s.enter("cross");
    s.frames(3);
    s.react();
    ASSERT_NE(ReactorScene::balls(c.cell), ReactorScene::pile(c.cell));  // the replay has not shown it
    s.game().touchDown(CursorScene::screenOf(c.cell));
    s.frames(3);
    EXPECT_EQ(text->text, c.text);
    EXPECT_EQ(s.box->activeSelf(), *c.text != 0);
    s.game().touchUp();
    s.frames(3);
    EXPECT_EQ(text->text, "");
  }
}

}  // namespace
