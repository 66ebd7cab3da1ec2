// The page tabs in the real scene, driven by touch: which messages a selection sends, the looks of
// the current tab, the tabs' switch, and the page roots moving out of view and back.

#include "tests/game/screens/ReactorScene.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Palette.h"

#include "game/content/ChromeTemplates.h"
#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/run/RAM.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/pages/SimUI_Button_TopRoomSelector.h"
#include "game/screens/reactor/GridManager.h"
#include "game/ui/SimUI_Cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using ember::RAM;
using ember::RuntimeDataMgr;
using ember::SimUI_Button_TopRoomSelector;
using views_test::ReactorScene;

using Heard = std::vector<std::pair<std::string, std::string>>;  // (entered, left)

// Hears every page change, as the screens do.
struct PageProbe {
  Heard heard;
  PageProbe() { ember::EventBus::AddListener<ember::Evt_EnterPage>(ember::Listener::Of<&PageProbe::On>(this)); }
  ~PageProbe() { ember::EventBus::RemoveListener<ember::Evt_EnterPage>(ember::Listener::Of<&PageProbe::On>(this)); }
  void On(ember::Evt_EnterPage& m) { heard.emplace_back(m.PageName, m.LeavingPageName); }
};

std::string tabOf(std::string_view page) { return "Tab_" + std::string(page); }

SimUI_Button_TopRoomSelector& tab(std::string_view page) {
  return *RuntimeDataMgr::Instance()->Pages.at(std::string(page)).As<SimUI_Button_TopRoomSelector>();
}

bool drawnSelected(std::string_view page) {
  return tab(page).object().getComponent<eng::FrameRenderer>()->fillColor == eng::Palette::bright;
}

bool inView(std::string_view root) {
  eng::Object* object = eng::find(root);
  return object && object->localPosition() == eng::Vec3{0, 0, 0};
}

TEST(PageTabs, EveryPageHasOneTabAndTheMainMenuTabIsOutOfReach) {
  ReactorScene s;
  const auto& pages = RuntimeDataMgr::Instance()->Pages;
  for (std::string_view page :
       {RAM::NAVIGATIONPAGE, RAM::ENGINEERROOMPAGE, RAM::ENGINEROOMPAGE, RAM::LABPAGE, RAM::MAINMENUPAGE}) {
    SCOPED_TRACE(std::string(page));
    ASSERT_TRUE(pages.contains(page));
    EXPECT_EQ(tab(page).ToWhichPage, page);
  }
  EXPECT_EQ(pages.size(), 5u);
  EXPECT_FALSE(RuntimeDataMgr::Instance()->CurrentSelectedButton) << "a new scene starts with no tab";

  PageProbe probe;
  s.tapObject(tabOf(RAM::MAINMENUPAGE));  // where it waits, off the screen: nothing there reacts
  EXPECT_TRUE(probe.heard.empty());
  tab(RAM::MAINMENUPAGE).OnSelect();  // code still reaches it
  EXPECT_EQ(probe.heard, (Heard{{"MAINMENU", ""}}));
}

TEST(PageTabs, TappingTabsSendsEnteredAndLeftPagesAndReselectingSendsNothing) {
  ReactorScene s;
  PageProbe probe;
  s.tapObject(tabOf(RAM::ENGINEERROOMPAGE));
  s.tapObject(tabOf(RAM::LABPAGE));
  EXPECT_EQ(probe.heard, (Heard{{"ENGINEERROOM", ""}, {"LAB", "ENGINEERROOM"}}));
  EXPECT_TRUE(drawnSelected(RAM::LABPAGE));
  EXPECT_FALSE(drawnSelected(RAM::ENGINEERROOMPAGE));

  // Reselecting: no message and no look played (the look is changed by hand to see it stay).
  tab(RAM::LABPAGE).object().getComponent<eng::FrameRenderer>()->fillColor = eng::Palette::dim;
  s.tapObject(tabOf(RAM::LABPAGE));
  tab(RAM::LABPAGE).OnSelect();
  EXPECT_EQ(probe.heard.size(), 2u);
  EXPECT_EQ(tab(RAM::LABPAGE).object().getComponent<eng::FrameRenderer>()->fillColor, eng::Palette::dim);
  EXPECT_EQ(RuntimeDataMgr::Instance()->CurrentSelectedButton.As<SimUI_Button_TopRoomSelector>(), &tab(RAM::LABPAGE));
}

// The pooled message keeps its names from one use to the next, also from an earlier scene; the
// page left must still be the current tab's.
TEST(PageTabs, ThePageLeftIsTheCurrentTabsNotWhatThePooledMessageHeld) {
  ReactorScene s;
  ReactorScene::send(ember::ReferencePool::Spawn<ember::Evt_EnterPage>()->Set("LAB"));
  ReactorScene::send(ember::ReferencePool::Spawn<ember::Evt_EnterPage>()->Set("NAVIGATION"));
  PageProbe probe;
  tab(RAM::ENGINEROOMPAGE).OnSelect();
  tab(RAM::ENGINEROOMPAGE).OnSelect();
  tab(RAM::NAVIGATIONPAGE).OnSelect();
  EXPECT_EQ(probe.heard, (Heard{{"ENGINEROOM", ""}, {"NAVIGATION", "ENGINEROOM"}}));
}

TEST(PageTabs, WhileSwitchedOffATapDoesNothingButCodeStillSwitches) {
  ReactorScene s;
  PageProbe probe;
  SimUI_Button_TopRoomSelector::Switch_TopRoomSelector = false;
  s.tapObject(tabOf(RAM::LABPAGE));
  EXPECT_TRUE(probe.heard.empty());
  tab(RAM::LABPAGE).OnSelect();
  SimUI_Button_TopRoomSelector::Switch_TopRoomSelector = true;
  EXPECT_EQ(probe.heard, (Heard{{"LAB", ""}}));
  s.tapObject(tabOf(RAM::NAVIGATIONPAGE));
  EXPECT_EQ(probe.heard.back(), (std::pair<std::string, std::string>{"NAVIGATION", "LAB"}));
}

// Roots leave the view, and with it the cursor's reach, when the tabs leave their pages; they are
// moved, not switched off, so what runs under them keeps running.
TEST(PageTabs, PageRootsMoveOutOfViewOffTheirPagesAndBack) {
  ReactorScene s;
  struct Step {
    std::string_view select;
    bool reactor, tabs;  // the grid's root (reactor and plugin room), the tab column (four game pages)
  };
  const Step steps[] = {
      {RAM::ENGINEROOMPAGE, true, true}, {RAM::ENGINEERROOMPAGE, true, true}, {RAM::LABPAGE, false, true},
      {RAM::MAINMENUPAGE, false, false}, {RAM::NAVIGATIONPAGE, false, true},  {RAM::ENGINEROOMPAGE, true, true},
  };
  EXPECT_TRUE(inView("ReactorPageRoot")) << "in view before the first page change";
  tab(RAM::NAVIGATIONPAGE).OnSelect();  // leaves no page, yet the grid is not the bridge's
  s.frames(1);
  EXPECT_FALSE(inView("ReactorPageRoot"));
  EXPECT_TRUE(inView("Tabs"));
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.select));
    tab(step.select).OnSelect();
    s.frames(1);
    EXPECT_EQ(inView("ReactorPageRoot"), step.reactor);
    EXPECT_EQ(inView("Tabs"), step.tabs);
    EXPECT_EQ(inView("BottomPanel"), step.tabs);
    EXPECT_TRUE(eng::find("ReactorPageRoot")->activeInHierarchy());
  }
}

TEST(PageTabs, ACellOffItsPageIsOutOfTheCursorsReach) {
  ReactorScene s;
  s.enter("cross");
  s.frames(3);
  ember::GridPos cell{-1, -1};
  for (int x = 1; x <= 5 && cell.x < 0; ++x)
    for (int y = 1; y <= 5 && cell.x < 0; ++y)
      if (ReactorScene::pile({x, y}) >= 1) cell = {x, y};
  ASSERT_GE(cell.x, 0) << "the level has a pile to point at";
  const eng::Vec2 at = ReactorScene::screenOf(ReactorScene::grid().GetIndexToWorldPos(cell));
  eng::Object* numberBox = RuntimeDataMgr::Instance()->Cursor.As<ember::SimUI_Cursor>()->Kuang.get();
  for (const auto& [page, shown] : {std::pair{RAM::ENGINEROOMPAGE, true}, std::pair{RAM::LABPAGE, false}}) {
    SCOPED_TRACE(std::string(page));
    tab(page).OnSelect();
    s.frames(1);
    s.game().touchDown(at);
    s.frames(3);
    EXPECT_EQ(numberBox->activeSelf(), shown);
    s.game().touchUp();
    s.frames(2);
  }
}

}  // namespace
