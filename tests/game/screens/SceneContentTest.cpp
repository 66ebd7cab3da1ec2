// Toolkit pieces the game scene supplies: the palette, the cursor's hover window and its look
// over a control, the system pointer on the desktop, and cell controls that leave a gap.

#include "tests/game/screens/ReactorScene.h"

#include "engine/core/Object.h"
#include "engine/render/Pointer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"

#include "game/run/RAM.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/pages/SimUI_Button_TopRoomSelector.h"
#include "game/screens/reactor/GridManager.h"
#include "game/ui/ColorMgr.h"
#include "game/ui/SimUI_Cursor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ember::RuntimeDataMgr;
using ember::SimUI_Cursor;
using views_test::ReactorScene;

SimUI_Cursor& cursor() { return *RuntimeDataMgr::Instance()->Cursor.As<SimUI_Cursor>(); }

TEST(SceneContent, TheSceneHasAPaletteAndNoViewWarnsOfItsAbsence) {
  ReactorScene s;
  s.frames(3);
  EXPECT_NE(ember::ColorMgr::Instance(), nullptr);
  EXPECT_FALSE(s.game().logContains("ColorMgr")) << s.game().logText();
}

TEST(SceneContent, TheCursorShowsItsHoverWindowAndMarksOverAControl) {
  ReactorScene s;
  SimUI_Cursor& c = cursor();
  ASSERT_TRUE(c.window);
  ASSERT_TRUE(c.infoText);
  EXPECT_FALSE(c.window->activeSelf());
  c.ShowInfo("激活时：向所在整行或整列的每一格加入 1 个粒子");
  EXPECT_TRUE(c.window->activeInHierarchy());
  EXPECT_EQ(c.infoText->text, "激活时：向所在整行或整列的每一格加入 1 个粒子");
  c.HideInfo();
  EXPECT_FALSE(c.window->activeSelf());

  ASSERT_TRUE(c.SR);
  EXPECT_EQ(c.SR->sprite, nullptr) << "away from controls the ring alone";
  eng::Object* tab = &RuntimeDataMgr::Instance()
                          ->Pages.at(std::string(ember::RAM::LABPAGE))
                          .As<ember::SimUI_Button_TopRoomSelector>()
                          ->object();
  s.game().touchDown(ReactorScene::screenOf(tab->position()));
  s.frames(3);
  EXPECT_NE(c.SR->sprite, nullptr);
  EXPECT_FALSE(eng::Pointer::visible()) << "while a button is held the game's cursor shows";
  s.game().touchUp();
  s.frames(3);
  EXPECT_EQ(c.SR->sprite, nullptr);
  EXPECT_TRUE(eng::Pointer::visible()) << "with no button held the game's cursor is parked";
}

// A finger sliding slowly from a cell to its neighbour: the number box ends on the neighbour's
// pile. Boxes that touched were both entered in one frame, and the old cell's exit a frame later
// hid the box the new cell had just shown.
TEST(SceneContent, SlidingToANeighbourCellKeepsItsNumberShown) {
  ReactorScene s;
  s.enter("cross");
  s.frames(3);
  ember::GridManager& grid = ReactorScene::grid();
  for (int x = 1; x <= 4; ++x) {
    for (int y = 1; y <= 5; ++y) {
      const ember::GridPos from{x, y}, to{x + 1, y};
      if (ReactorScene::pile(from) < 1 || ReactorScene::pile(to) < 1) continue;
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      const eng::Vec3 a = grid.GetIndexToWorldPos(from), b = grid.GetIndexToWorldPos(to);
      s.game().touchDown(ReactorScene::screenOf(a));
      s.frames(3);
      for (int step = 1; step <= 90; ++step) {  // 0.05 world units a frame
        s.game().touchMove(ReactorScene::screenOf(a + (b - a) * (static_cast<float>(step) / 90)));
        s.frames(1);
      }
      s.frames(2);
      EXPECT_TRUE(cursor().Kuang->activeSelf());
      EXPECT_EQ(cursor().Text->text, std::to_string(ReactorScene::pile(to)));
      s.game().touchUp();
      s.frames(3);
      return;
    }
  }
  FAIL() << "the level has no two neighbouring piles";
}

}  // namespace
