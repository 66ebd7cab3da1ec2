// The start-reaction button in the real scene, driven by touch: its titles and number through a
// level, where a tap leads in each state, the block while a replay runs, the spent message and
// the bridge once the window has closed, and the off-page control.

#include "tests/game/screens/PanelScene.h"
#include "tests/game/screens/ReactorScene.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

#include "game/levels/LevelManager.h"
#include "game/player/Player.h"
#include "game/reactor/Map.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/pages/SimUI_Button_TopRoomSelector.h"
#include "game/screens/reactor/SimUI_Button_StartLinkButton.h"
#include "game/screens/story/WindowMgr.h"
#include "game/ui/AnimationTimelineController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ember::RAM;
using ember::RuntimeDataMgr;
using ember::SimUI_Button_StartLinkButton;
using views_test::ReactorScene;
using views_test::settle;
using views_test::textOf;

SimUI_Button_StartLinkButton& button() { return *eng::findComponent<SimUI_Button_StartLinkButton>(); }
ember::SimUI_Button& offPage() { return *button().DisableButton; }
std::string title() { return textOf("StartLinkButton", "Title"); }
std::string cost() { return textOf("StartLinkButton", "Num"); }
bool running() { return RuntimeDataMgr::Instance()->IsLinkRunning; }
std::string currentPage() {
  const auto* current = RuntimeDataMgr::Instance()->CurrentSelectedButton.As<ember::SimUI_Button_TopRoomSelector>();
  return current ? current->ToWhichPage : std::string();
}
ember::WindowMgr& window() { return *ember::WindowMgr::instance(); }
// The text showing and the texts waiting behind it.
std::vector<std::string> windowTexts() {
  std::vector<std::string> texts{window().contentRecord};
  texts.insert(texts.end(), window().contentList.begin(), window().contentList.end());
  return texts;
}
std::string tabOf(std::string_view page) { return "Tab_" + std::string(page); }

// Taps the window until it has closed on its last text.
void closeWindow(ReactorScene& s) {
  for (int i = 0; i < 10 && eng::find("Window"); ++i) {
    s.frames(60);  // a tap while a sequence plays is dropped
    s.tapObject("WindowMgr");
    settle(s);
  }
  s.frames(60);
}

// The walk-through: a level with a plugin, the tap that opens the reactor page, the tap that
// starts the reaction, the replay's block, the end, and the spent planet.
TEST(StartLinkButton, TitlesAndTapsThroughOneLevel) {
  ReactorScene s;
  settle(s);
  EXPECT_EQ(title(), "待插入插件") << "no map, no plugin: the first title";
  EXPECT_EQ(cost(), "0");
  s.tapObject("StartLinkButton");
  EXPECT_EQ(window().contentRecord, "待插入插件");
  EXPECT_FALSE(running());
  closeWindow(s);

  s.enter("cross");  // its teaching emitter is placed when the map starts
  settle(s);
  EXPECT_EQ(title(), "激活反应");
  EXPECT_EQ(cost(), std::to_string(ReactorScene::map().LinkCost()));
  EXPECT_NE(cost(), "0");

  // No tab is current yet: the first tap opens the reactor page and starts nothing.
  s.tapObject("StartLinkButton");
  EXPECT_EQ(currentPage(), RAM::ENGINEROOMPAGE);
  EXPECT_FALSE(running());

  s.tapObject("StartLinkButton");
  EXPECT_TRUE(running());
  EXPECT_EQ(title(), "反应中");
  EXPECT_FALSE(ember::Mgr::Player().As<ember::Player>()->HasStep()) << "the reaction ran and spent the planet's step";

  // While the replay runs the button tests no cursor: no hover, no click.
  const std::size_t waiting = ReactorScene::waitingSteps();
  ASSERT_GT(waiting, 10u);
  s.game().touchDown(ReactorScene::screenOf(button().object().position()));
  s.frames(2);
  s.game().touchUp();
  s.frames(2);
  EXPECT_EQ(title(), "反应中");
  EXPECT_TRUE(window().contentList.empty()) << "no spent message while the replay runs";

  int frames = 0;
  while (running() && frames < 20000) {
    s.frames(1);
    ++frames;
  }
  ASSERT_FALSE(running());
  EXPECT_EQ(title(), "反应停止");
  EXPECT_GT(ReactorScene::waitingSteps(), 0u) << "the clean-up and the result come after the end step";
  settle(s);
  ASSERT_FALSE(windowTexts().empty());
  EXPECT_EQ(windowTexts().front().rfind("反应已完成，反应炉进入冷却\n获取电力：", 0), 0u);

  // Spent: the tap shows why, and the bridge opens once the window has closed on its last text.
  s.frames(60);
  s.tapObject("StartLinkButton");
  EXPECT_EQ(windowTexts().back(), SimUI_Button_StartLinkButton::kSpentMessage);
  EXPECT_EQ(currentPage(), RAM::ENGINEROOMPAGE);
  closeWindow(s);
  EXPECT_EQ(currentPage(), RAM::NAVIGATIONPAGE);

  // A new level's map ends the spent state.
  EXPECT_TRUE(button()._lock);
  s.enter("cross");
  EXPECT_FALSE(button()._lock);
}

// The off-page control stands in the button's place while another page shows; the button itself
// is enabled exactly while the reactor shows, once the reactor page has been left.
TEST(StartLinkButton, TheOffPageControlTakesThePlayerToTheReactor) {
  ReactorScene s;
  s.enter("cross");
  settle(s);
  EXPECT_FALSE(offPage().enabled()) << "switched off when the button starts";

  struct Case {
    std::string_view page;
    bool buttonEnabled;
    bool offPageEnabled;
  };
  const Case cases[] = {
      {RAM::NAVIGATIONPAGE, true, false},    // the reactor was never left
      {RAM::ENGINEROOMPAGE, true, false},    //
      {RAM::ENGINEERROOMPAGE, false, true},  // left the reactor
      {RAM::LABPAGE, false, true},           // neither page is the reactor: no change
      {RAM::ENGINEROOMPAGE, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page));
    s.tapObject(tabOf(c.page));
    EXPECT_EQ(currentPage(), c.page);
    EXPECT_EQ(button().IsEnabled(), c.buttonEnabled);
    EXPECT_EQ(offPage().enabled(), c.offPageEnabled);
  }

  // On the bridge a tap in the button's place lands on the off-page control and opens the reactor.
  s.tapObject(tabOf(RAM::NAVIGATIONPAGE));
  ASSERT_TRUE(offPage().enabled());
  s.tapObject("StartLinkButton");
  EXPECT_EQ(currentPage(), RAM::ENGINEROOMPAGE);
  EXPECT_FALSE(offPage().enabled());
  EXPECT_FALSE(running()) << "the off-page control starts nothing";
}

// A tap marks the replay only when a reaction will run: without a map no end step would ever
// clear the mark and every control would stay blocked.
TEST(StartLinkButton, ATapWithoutAMapStartsAndMarksNothing) {
  ReactorScene s;
  s.enter("cross");
  settle(s);
  s.tapObject(tabOf(RAM::ENGINEROOMPAGE));
  ember::Mgr::LevelManager().As<ember::LevelManager>()->ExitLevel();
  s.frames(2);
  ASSERT_EQ(title(), "激活反应") << "the last link cost still stands";
  s.tapObject("StartLinkButton");
  EXPECT_FALSE(running());
  EXPECT_EQ(title(), "激活反应");
  EXPECT_TRUE(ember::Mgr::Player().As<ember::Player>()->HasStep());
}

// With every plugin gone the title says so, and a tap explains that first, even on a spent planet.
TEST(StartLinkButton, NoPluginTitleComesBeforeTheSpentMessage) {
  ReactorScene s;
  s.enter("sparse");
  settle(s);
  EXPECT_EQ(title(), "待插入插件");
  EXPECT_EQ(cost(), "0");
  button()._lock = true;
  s.tapObject("StartLinkButton");
  EXPECT_EQ(windowTexts(), (std::vector<std::string>{"待插入插件"}));
  EXPECT_FALSE(running());
}

}  // namespace
