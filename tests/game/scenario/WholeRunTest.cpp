// A whole run as a player meets it, start to finish, on the real game scene over the shipped
// content. Read this first: it walks the game's pages in the order a player does, and every step
// is a touch in design pixels through the headless backend (1920x1080, y up for the touch, y down
// for the layout pixels), so it shows how the other scene tests drive each page.
//
//   first start: the consent panel, agreed by tapping "同意" (no sign-in on the default platform)
//   main menu, tutorial on: tap "启航", read the story in the message window (a tap goes on)
//   plugin room: drag a plugin from its block onto an empty slot
//   reactor: tap the start button and read the result text
//   bridge: search, travel (three taps on the viewport speed it up), the next planet
//   lab: buy a node when the energy allows
//   a fare too dear: the run is lost, the lose page shows its four lines
//   restart: the scene is loaded again and knows it; the second start runs without the tutorial
// A second, shorter scenario wins: a reaction that never calms, and the ending's texts.

#include "tests/game/screens/ShellSceneSupport.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlImageLoader.h"

#include "game/content/ChromeTemplates.h"
#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/event/ReactionEvents.h"
#include "game/levels/LevelManager.h"
#include "game/platform/PrivacyPanel.h"
#include "game/progression/Energy.h"
#include "game/progression/Player.h"
#include "game/progression/PlayerHelper.h"
#include "game/progression/TechTreeNode.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/PluginElement_V2.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/run/RunFlags.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/EngineerRoomMgr.h"
#include "game/screens/GridManager.h"
#include "game/screens/LabPage.h"
#include "game/screens/LosePage.h"
#include "game/screens/NavigationController.h"
#include "game/screens/SimUI_Button_Planet.h"
#include "game/screens/SimUI_Plugin.h"
#include "game/screens/SimUI_Plugin_Kuai.h"
#include "game/screens/SimUI_TechTree.h"
#include "game/screens/SimUI_TechTreeNode.h"
#include "game/screens/TutorialMgr.h"
#include "game/screens/WinPage.h"
#include "game/ui/AnimationTimelineController.h"
#include "game/ui/SimUI_Button.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ember::RAM;
using ember::TutorialMgr;
using views_test::ReactorScene;
using Texts = std::vector<std::string>;

ember::NavigationController& bridge() { return *ember::NavigationController::Instance(); }
ember::SimUI_Button_Planet* card() { return bridge().Cards.empty() ? nullptr : bridge().Cards[0].get(); }
int energy() { return ember::Mgr::Player()->Energy()->Value(); }
int depth() { return ember::RuntimeDataMgr::Instance()->CurrentDeep; }

Texts lines(const std::string& text) {
  Texts out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The player: a finger on the game's screen.
struct Player {
  ReactorScene& s;

  // A tap at a point of the screen (touch pixels, y up): down for two frames, up for two.
  void tapAt(eng::Vec2 screen) {
    s.game().touchDown(screen);
    s.frames(2);
    s.game().touchUp();
    s.frames(2);
  }
  // A tap on a canvas button (the start-up panels are drawn on the screen canvas).
  void tapButton(const eng::Button& button) {
    const eng::Rect r = button.object().getComponent<eng::RectTransform>()->screenRect();
    tapAt({r.x + r.w / 2, r.y + r.h / 2});
  }
  void drag(eng::Vec3 from, eng::Vec3 to) {
    s.game().touchDown(ReactorScene::screenOf(from));
    s.frames(2);
    s.game().touchMove(ReactorScene::screenOf(to));
    s.frames(2);
    s.game().touchUp();
    s.frames(2);
  }
  // Reads the message window to its last text, tapping it closed each time.
  Texts read() { return views_test::readAndCloseWindow(s); }
  void tab(std::string_view page) {
    s.tapObject("Tab_" + std::string(page));
    views_test::settleAll(s);
  }
};

eng::Vec3 controlAt(const ember::SimUI_Button& control) {
  return control.object().position() + eng::Vec3(control._triggerCenter);
}

// The tutorial switch is read when the scene starts (a first start has it on), and the lab's icons
// need the image loader before the scene builds.
struct FirstStart {
  FirstStart() {
    TutorialMgr::NoTutorial = false;
    eng::installSdlImageLoader();
  }
};

struct RunScene : FirstStart, ReactorScene {
  RunScene() : ReactorScene(1.0 / 120.0, 7, /*registered=*/true, /*mainMenu=*/true) {}
  Player player{*this};
};

TEST(WholeRun, FromTheFirstStartToALossThenARestartWithoutTheTutorial) {
  RunScene s;
  Player& p = s.player;

  // --- First start: the consent panel stands over everything. The policy must be read to its end
  // (the scroll view at the bottom) before "同意" counts.
  auto* consent = eng::findComponent<ember::PrivacyPanel>();
  ASSERT_NE(consent, nullptr) << "a first start shows the consent panel";
  EXPECT_EQ(eng::Prefs::getInt(ember::PrivacyPanel::_privacyKey), 0) << "shown, not agreed yet";
  // The player drags the bar's handle down to the foot of its track.
  const eng::Scrollbar& bar = *consent->scrollView->verticalScrollbar();
  const eng::Rect handle = bar.handle()->screenRect();
  const eng::Rect track = bar.object().getComponent<eng::RectTransform>()->screenRect();
  const float x = handle.x + handle.w / 2;
  s.game().touchDown({x, handle.y + handle.h / 2});
  s.frames(2);
  for (float y = handle.y + handle.h / 2; y > track.y - 40; y -= 40) {
    s.game().touchMove({x, y});
    s.frames(1);
  }
  s.game().touchUp();
  s.frames(2);
  EXPECT_FLOAT_EQ(bar.fromBottom(), 0) << "the handle at the foot: the policy read to its end";
  p.tapButton(*consent->agreeBtn);
  s.frames(4);
  EXPECT_EQ(eng::Prefs::getInt(ember::PrivacyPanel::_privacyKey), 1) << "the tap on 同意 stores the consent";
  EXPECT_EQ(eng::findComponent<ember::PrivacyPanel>(), nullptr) << "the panel is gone";

  // The shipped chapter in place of the trace tables the helper scene starts with.
  views_test::useShippedTables();
  EXPECT_EQ(views_test::currentPage(), RAM::MAINMENUPAGE);

  // --- Main menu, tutorial on: "启航" starts the run, and the story comes first, one text a tap.
  s.tapObject("BTN_Start");
  views_test::settleAll(s);
  Texts story;
  for (std::size_t i = 0; i < TutorialMgr::StartTexts().size() && views_test::windowShown(); ++i) {
    EXPECT_EQ(ember::Mgr::LevelManager()->NowLevel(), nullptr) << "nothing entered while the story shows";
    story.push_back(views_test::windowText());
    s.tapObject("WindowMgr");
    views_test::settleAll(s);
  }
  EXPECT_EQ(story, TutorialMgr::StartTexts());
  ASSERT_NE(ember::Mgr::LevelManager()->NowLevel(), nullptr) << "the first planet, entered after the story";
  EXPECT_EQ(depth(), 1);

  // --- The plugin room opens first, with its explanation.
  EXPECT_EQ(views_test::currentPage(), RAM::ENGINEERROOMPAGE);
  EXPECT_EQ(p.read(), TutorialMgr::EngineerRoomTexts());

  // Drag a plugin the player holds onto an empty slot of the reactor.
  auto& room = *ember::EngineerRoomMgr::Instance();
  const ember::SimUI_Plugin_Kuai* block = nullptr;
  for (const auto& b : room.PluginKuaiList)
    if (b && ember::SimUI_Plugin_Kuai::CountOf(b->PluginID) > 0 && !block) block = b.get();
  ASSERT_NE(block, nullptr) << "the ship comes with plugins to place";
  const std::string plugin = block->PluginID;
  const int held = ember::SimUI_Plugin_Kuai::CountOf(plugin);
  std::optional<ember::GridPos> slot;
  for (const ember::SimUI_Plugin* v : eng::world().findComponents<ember::SimUI_Plugin>()) {
    const ember::MapGrid* g = ReactorScene::map().GetGrid(v->IndexPos);
    if (!slot && g && !g->PlacedPlugin()) slot = v->IndexPos;
  }
  ASSERT_TRUE(slot) << "an empty slot";
  p.drag(controlAt(*block), ReactorScene::grid().GetIndexToWorldPos(*slot));
  const ember::MapGrid* placed = ReactorScene::map().GetGrid(*slot);
  ASSERT_NE(placed->PlacedPlugin(), nullptr) << "the drop placed the plugin";
  EXPECT_EQ(placed->PlacedPlugin()->Id(), plugin);
  EXPECT_EQ(ember::SimUI_Plugin_Kuai::CountOf(plugin), held - 1);

  // --- The reactor page: its explanation, then the start button runs the reaction; the result
  // text tells the energy won.
  p.tab(RAM::ENGINEROOMPAGE);
  EXPECT_EQ(p.read(), TutorialMgr::EngineRoomTexts());
  const int before = energy();
  s.tapObject("StartLinkButton");
  const Texts result = p.read();
  ASSERT_FALSE(result.empty());
  EXPECT_EQ(result.front().rfind("反应已完成，反应炉进入冷却\n获取电力：", 0), 0u) << result.front();
  EXPECT_GE(energy(), before);

  // --- The bridge: its explanation comes at the second entry; a card is drawn on entering.
  p.tab(RAM::NAVIGATIONPAGE);
  EXPECT_EQ(p.read(), TutorialMgr::NavigationTexts());
  ASSERT_NE(card(), nullptr) << "a planet to travel to";
  // The player won enough to travel once (topped up here so the seed cannot make it a loss).
  if (energy() < card()->BingLevel->Cost()) ember::PlayerHelper::AddEnergy(card()->BingLevel->Cost() - energy());
  const ember::Level_V2* target = card()->BingLevel.get();
  s.tapObject("BTN_Travel");
  bool sawFast = false;
  int taps = 0;
  for (int f = 0; f < 3000 && !views_test::queueIdle(); ++f) {
    if (bridge().IsInTravelingAnimation() && taps < 3 && f % 6 == 0) {
      p.tapAt(ReactorScene::screenOf(views_test::worldAtPixel(650, 430)));  // the viewport
      ++taps;
    }
    s.frames(1);
    sawFast = sawFast || eng::Time::timeScale() == ember::NavigationController::kSpeedUpScale;
  }
  views_test::settleAll(s);
  EXPECT_TRUE(sawFast) << "the third tap speeds the travel up";
  EXPECT_DOUBLE_EQ(eng::Time::timeScale(), 1.0);
  EXPECT_EQ(depth(), 2);
  EXPECT_EQ(ember::Mgr::LevelManager()->NowLevel(), target);
  EXPECT_EQ(views_test::currentPage(), RAM::ENGINEERROOMPAGE) << "a new planet opens the plugin room";
  EXPECT_TRUE(TutorialMgr::NoTutorial) << "the first travel ends the tutorial";
  p.read();

  // --- The lab: buy the first node for sale when the energy allows.
  p.tab(RAM::LABPAGE);
  p.read();
  ember::PlayerHelper::AddEnergy(1000);  // a good reaction's worth
  ember::SimUI_TechTreeNode* forSale = nullptr;
  ASSERT_NE(ember::LabPage::Instance()->CurTechTreeView(), nullptr) << "the ship's tree is shown";
  for (const auto& n : ember::LabPage::Instance()->CurTechTreeView()->Nodes())
    if (n && n->Data()->State() == ember::TechTreeNode::ETechTreeNodeState::CostEnergy &&
        n->Data()->UnlockCost() <= energy() && !forSale)
      forSale = n.get();
  ASSERT_NE(forSale, nullptr) << "a node the ship can afford";
  const int price = forSale->Data()->UnlockCost();
  const int had = energy();
  p.tapAt(ReactorScene::screenOf(forSale->object().position()));
  s.frames(2);
  EXPECT_EQ(forSale->Data()->State(), ember::TechTreeNode::ETechTreeNodeState::Unlocked);
  EXPECT_EQ(energy(), had - price);

  // --- One more planet: react there, then the fare of the next is more than the ship holds.
  p.tab(RAM::ENGINEROOMPAGE);
  p.read();
  s.tapObject("StartLinkButton");
  p.read();
  p.tab(RAM::NAVIGATIONPAGE);
  p.read();
  ASSERT_NE(card(), nullptr);
  ember::PlayerHelper::AddEnergy(card()->BingLevel->Cost() - 1 - energy());
  s.tapObject("BTN_Travel");
  EXPECT_TRUE(ember::RunFlags::IsGameOver);
  EXPECT_EQ(p.read(), TutorialMgr::GameOverTexts()) << "told also with the tutorial off";
  s.frames(120);
  const Texts stats = lines(eng::find("LosePage")->getComponent<ember::LosePage>()->T_dis->text);
  ASSERT_EQ(stats.size(), 4u);
  EXPECT_EQ(stats[0], "跃迁次数：1");
  EXPECT_EQ(stats[1].rfind("产出总能量数：", 0), 0u);
  EXPECT_EQ(stats[2].rfind("连锁反应最大层数：", 0), 0u);
  EXPECT_EQ(stats[3].rfind("单次获得最高能量数：", 0), 0u);

  // --- Restart: the scene is loaded again as a replayed run; the menu's start now skips the story.
  s.tapObject("BTN_Restart");
  s.frames(3);
  EXPECT_EQ(eng::find("LosePage")->localPosition(), ember::kOffstage) << "a new scene: its lose page waits out of view";
  EXPECT_EQ(ember::RuntimeDataMgr::Instance()->TotalPowerGenerate, 0) << "fresh statistics";
  EXPECT_TRUE(ember::RunFlags::IsReplay) << "the new scene sees the restart";
  EXPECT_FALSE(ember::RunFlags::IsGameOver);
  EXPECT_EQ(eng::findComponent<ember::PrivacyPanel>(), nullptr) << "the consent is not asked again";
  views_test::settleAll(s);
  EXPECT_EQ(views_test::currentPage(), RAM::MAINMENUPAGE) << "the new scene opens on the menu";
  s.tapObject("BTN_Start");
  views_test::settleAll(s);
  EXPECT_TRUE(p.read().empty()) << "no story and no explanation with the tutorial off";
  EXPECT_NE(ember::Mgr::LevelManager()->NowLevel(), nullptr);
  EXPECT_EQ(depth(), 1);
  EXPECT_EQ(views_test::currentPage(), RAM::ENGINEERROOMPAGE);
}

// A win: a planet whose core pile is so big the reaction never calms (the level's emitter at the
// left edge sets it off). It stops at the layer limit, and ten seconds later the message window
// tells the ending, one text a tap.
TEST(WholeRun, AReactionThatNeverCalmsWinsAndTheEndingIsTold) {
  TutorialMgr::NoTutorial = true;
  ReactorScene s;
  Player p{s};
  s.enter("cross");
  s.frames(3);
  ember::Element* core = ReactorScene::map().GetElement({3, 3});
  ASSERT_NE(core, nullptr);
  core->SetModel(1000000);  // a star core: it splits for hundreds of thousands of layers
  s.frames(2);
  p.tab(RAM::ENGINEROOMPAGE);
  p.read();

  int wins = 0;
  struct Probe {
    int* n;
    void On(ember::GameWinEvent&) { ++*n; }
  } probe{&wins};
  ember::EventBus::AddListener<ember::GameWinEvent>(ember::Listener::Of<&Probe::On>(&probe));
  s.tapObject("StartLinkButton");
  ember::EventBus::RemoveListener<ember::GameWinEvent>(ember::Listener::Of<&Probe::On>(&probe));
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(s.game().logContains("超过500次迭代"));

  // The ending comes ten seconds after the win, over the replay of the 500 layers (a minute long);
  // the player reads it once the replay has run.
  s.frames(120 * 11);
  ASSERT_TRUE(views_test::windowShown());
  EXPECT_EQ(views_test::windowText(), ember::WinPage::kTexts[0]);
  views_test::settleAll(s, 120 * 90);
  const Texts told = p.read();
  // The rest of the ending, then the reaction's result, queued when the replay ended. (The result's
  // arrival moves the window on from the first ending text the player has been looking at.)
  ASSERT_GE(told.size(), 3u);
  const std::size_t n = told.size();
  EXPECT_EQ(told[n - 3], ember::WinPage::kTexts[1]);
  EXPECT_EQ(told[n - 2], ember::WinPage::kTexts[2]);
  EXPECT_EQ(told[n - 1].rfind("反应已完成，反应炉进入冷却\n获取电力：", 0), 0u) << told[n - 1];
}

}  // namespace
