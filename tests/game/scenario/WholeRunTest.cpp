// A whole run as a player meets it, start to finish, on the real game scene over the shipped
// content. Read this first: it walks the game's pages in the order a player does, and every step
// is a touch in design pixels through the headless backend (1920x1080, y up for the touch, y down
// for the layout pixels), so it shows how the other scene tests drive each page. The steps
// themselves are in RunSteps.h (the whole-run benchmark walks them too).
//
//   first start: the consent panel, agreed by tapping "同意" (no sign-in on the default platform)
//   main menu, tutorial on: tap "启航", read the story in the message window (a tap goes on)
//   plugin room: drag a plugin from its block onto an empty slot
//   reactor: tap the start button and read the result text
//   bridge: search, travel (three taps on the viewport speed it up), the next planet
//   lab: buy a node when the energy allows
//   a fare too dear: the run is lost, the lose page shows its four lines
//   restart: the scene is loaded again and knows it; the second start runs without the tutorial
// The same road on a TapTap build, over the stand-in account service: after the consent the
// login panel, the sign-in and the check of minors' play time come before the game is in view.
// A shorter scenario wins: a reaction that never calms, and the ending's texts.

#include "tests/game/framework/MyLogLines.h"
#include "tests/game/scenario/RunSteps.h"
#include "tests/game/screens/ShellSceneSupport.h"

#include "engine/canvas/CanvasText.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include "game/content/ChromeTemplates.h"
#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/levels/LevelManager.h"
#include "game/platform/LoginPanel.h"
#include "game/platform/PrivacyPanel.h"
#include "game/platform/StandInTapService.h"
#include "game/platform/TestUIMgr.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/TechTreeNode.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/MapGrid.h"
#include "game/reactor/PluginElement_V2.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/run/RunFlags.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/lab/LabPage.h"
#include "game/screens/lab/SimUI_TechTreeNode.h"
#include "game/screens/pages/LosePage.h"
#include "game/screens/pages/WinPage.h"
#include "game/screens/pluginroom/SimUI_Plugin_Kuai.h"
#include "game/screens/story/TutorialMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

using ember::RAM;
using ember::TutorialMgr;
using namespace run_test;

struct RunScene : FirstStart, ReactorScene {
  RunScene()
      : ReactorScene(1.0 / 120.0, 7, /*registered=*/true, /*mainMenu=*/true, ember::EPlatform::Default,
                     /*firstStart=*/true) {}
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
  // The player drags the bar's handle down to the foot of its track, then taps "同意".
  EXPECT_FLOAT_EQ(agreeToThePolicy(p, *consent), 0) << "the handle at the foot: the policy read to its end";
  EXPECT_EQ(eng::Prefs::getInt(ember::PrivacyPanel::_privacyKey), 1) << "the tap on 同意 stores the consent";
  EXPECT_EQ(eng::findComponent<ember::PrivacyPanel>(), nullptr) << "the panel is gone";

  // The shipped chapter in place of the trace tables the helper scene starts with.
  views_test::useShippedTables();
  EXPECT_EQ(views_test::currentPage(), RAM::MAINMENUPAGE);

  // --- Main menu, tutorial on: "启航" starts the run, and the story comes first, one text a tap.
  const Story story = startTheRun(p);
  EXPECT_FALSE(story.enteredDuringStory) << "nothing entered while the story shows";
  EXPECT_EQ(story.texts, TutorialMgr::StartTexts());
  ASSERT_NE(ember::Mgr::LevelManager().As<ember::LevelManager>()->NowLevel(), nullptr)
      << "the first planet, entered after the story";
  EXPECT_EQ(depth(), 1);

  // --- The plugin room opens first, with its explanation.
  EXPECT_EQ(views_test::currentPage(), RAM::ENGINEERROOMPAGE);
  EXPECT_EQ(p.read(), TutorialMgr::EngineerRoomTexts());

  // Drag a plugin the player holds onto an empty slot of the reactor.
  const std::optional<Placement> placement = placeAPlugin(p);
  ASSERT_TRUE(placement) << "the ship comes with plugins to place, and the edge has an empty slot";
  const ember::MapGrid* placed = ReactorScene::map().GetGrid(placement->slot);
  ASSERT_NE(placed->PlacedPlugin(), nullptr) << "the drop placed the plugin";
  EXPECT_EQ(placed->PlacedPlugin()->Id(), placement->plugin);
  EXPECT_EQ(ember::SimUI_Plugin_Kuai::CountOf(placement->plugin), placement->heldBefore - 1);

  // --- The reactor page: its explanation, then the start button runs the reaction; the result
  // text tells the energy won.
  p.tab(RAM::ENGINEROOMPAGE);
  EXPECT_EQ(p.read(), TutorialMgr::EngineRoomTexts());
  const int before = energy();
  const Texts result = react(p);
  ASSERT_FALSE(result.empty());
  EXPECT_EQ(result.front().rfind("反应已完成，反应炉进入冷却\n获取电力：", 0), 0u) << result.front();
  EXPECT_GE(energy(), before);

  // --- The bridge: its explanation comes at the second entry; a card is drawn on entering.
  p.tab(RAM::NAVIGATIONPAGE);
  EXPECT_EQ(p.read(), TutorialMgr::NavigationTexts());
  ASSERT_NE(card(), nullptr) << "a planet to travel to";
  // The player won enough to travel once (topped up by the step so the seed cannot make it a loss);
  // three taps on the viewport during the travel.
  const Travel trip = travel(p);
  EXPECT_TRUE(trip.sawFast) << "the third tap speeds the travel up";
  EXPECT_DOUBLE_EQ(eng::Time::timeScale(), 1.0);
  EXPECT_EQ(depth(), 2);
  EXPECT_EQ(ember::Mgr::LevelManager().As<ember::LevelManager>()->NowLevel(), trip.target);
  EXPECT_EQ(views_test::currentPage(), RAM::ENGINEERROOMPAGE) << "a new planet opens the plugin room";
  EXPECT_TRUE(TutorialMgr::NoTutorial) << "the first travel ends the tutorial";
  p.read();

  // --- The lab: buy the first node for sale when the energy allows.
  p.tab(RAM::LABPAGE);
  p.read();
  ember::PlayerHelper::AddEnergy(1000);  // a good reaction's worth
  ASSERT_NE(ember::LabPage::Instance()->CurTechTreeView(), nullptr) << "the ship's tree is shown";
  ember::SimUI_TechTreeNode* forSale = nodeForSale();
  ASSERT_NE(forSale, nullptr) << "a node the ship can afford";
  const int price = forSale->Data()->UnlockCost();
  const int had = energy();
  buy(p, *forSale);
  EXPECT_EQ(forSale->Data()->State(), ember::TechTreeNode::ETechTreeNodeState::Unlocked);
  EXPECT_EQ(energy(), had - price);

  // --- One more planet: react there, then the fare of the next is more than the ship holds.
  p.tab(RAM::ENGINEROOMPAGE);
  p.read();
  react(p);
  p.tab(RAM::NAVIGATIONPAGE);
  p.read();
  const std::optional<Texts> told = travelOneShort(p);
  ASSERT_TRUE(told) << "a planet card to choose";
  EXPECT_TRUE(ember::RunFlags::IsGameOver);
  EXPECT_EQ(*told, TutorialMgr::GameOverTexts()) << "told also with the tutorial off";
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
  EXPECT_NE(ember::Mgr::LevelManager().As<ember::LevelManager>()->NowLevel(), nullptr);
  EXPECT_EQ(depth(), 1);
  EXPECT_EQ(views_test::currentPage(), RAM::ENGINEERROOMPAGE);
}

// No account signed in at start; the sign-in succeeds and the compliance check answers 500.
struct TapRunScene : TapStandIn, FirstStart, ReactorScene {
  TapRunScene()
      : TapStandIn("account=none,login=ok,code=500"),
        ReactorScene(1.0 / 120.0, 7, /*registered=*/true, /*mainMenu=*/true, ember::EPlatform::TapTap,
                     /*firstStart=*/true) {}
  Player player{*this};
};

// Counts the scene-show messages on the bus for as long as it lives (scene reloads included).
class SceneShows {
 public:
  SceneShows()
      : _id(ember::EventBus::AddSendObserver([this](const ember::IEventMessage& m) {
          const auto* change = dynamic_cast<const ember::Evt_Flow_GameSceneChange*>(&m);
          if (change && change->NewState == ember::Evt_Flow_GameSceneChange::ESceneState::Show) ++_count;
        })) {}
  ~SceneShows() { ember::EventBus::RemoveSendObserver(_id); }
  SceneShows(const SceneShows&) = delete;
  SceneShows& operator=(const SceneShows&) = delete;
  int count() const { return _count; }

 private:
  int _id;
  int _count = 0;
};

bool gameShown() { return eng::find("SimUI")->position() == eng::Vec3{0, 0, 0}; }

ember::LoginPanel* shownLoginPanel() {
  ember::LoginPanel* panel = nullptr;
  ember::TestUIMgr::Instance()->TryGet(ember::LoginPanel::kTypeName, panel);
  return panel && panel->object().activeInHierarchy() ? panel : nullptr;
}

// A TapTap build as a player meets it: consent, the sign-in on the account service, the check of
// minors' play time, and only then the game in view; then the run as on any platform, and a
// restart after a loss that signs in no second time.
TEST(WholeRun, OnTapTapTheConsentAndSignInComeFirstThenTheRunPlaysAndARestartSignsInNoMore) {
  const SceneShows shows;
  TapRunScene s;
  Player& p = s.player;
  const ember::StandInTapService::Calls& calls = s.service->calls();

  // --- Consent first; the game waits out of view, and nothing is asked of the account service.
  auto* consent = eng::findComponent<ember::PrivacyPanel>();
  ASSERT_NE(consent, nullptr);
  EXPECT_FALSE(gameShown());
  EXPECT_EQ(calls.inits, 0);
  EXPECT_FLOAT_EQ(agreeToThePolicy(p, *consent), 0);
  EXPECT_EQ(eng::Prefs::getInt(ember::PrivacyPanel::_privacyKey), 1);

  // --- The consent starts the service; no account is signed in, so the login panel comes.
  EXPECT_EQ(ember::test::myLogWarnings(), (Texts{"开始初始化", "Tap初始化结束", "Tap开始获取账号信息"}));
  EXPECT_EQ(calls.inits, 1);
  s.frames(4);
  ember::LoginPanel* login = shownLoginPanel();
  ASSERT_NE(login, nullptr) << "no account: the login panel";
  EXPECT_EQ(login->button->object().findChild("Label")->getComponent<eng::CanvasText>()->text, "TapTap登录");
  EXPECT_FALSE(gameShown());
  EXPECT_EQ(shows.count(), 0);

  // --- The player taps the sign-in; it and then the check answer in later frames, and code 500
  // moves the game into view and takes the panel away.
  p.tapButton(*login->button);
  for (int i = 0; i < 20 && !gameShown(); ++i) s.frames(1);
  EXPECT_TRUE(gameShown());
  EXPECT_EQ(calls.logins, 1);
  EXPECT_EQ(calls.scopes, Texts{"public_profile"});
  EXPECT_EQ(calls.checks, Texts{"standin-player"}) << "the check of the account signed in";
  EXPECT_EQ(shows.count(), 1);
  EXPECT_EQ(shownLoginPanel(), nullptr);
  EXPECT_EQ(ember::test::myLogWarnings().size(), 3u) << "a sign-in that works logs nothing more";
  EXPECT_TRUE(ember::test::myLogErrors().empty()) << s.game().logText();

  // --- The run, as on any platform: the story, a plugin placed, a reaction, a travel sped up.
  views_test::useShippedTables();
  EXPECT_EQ(views_test::currentPage(), RAM::MAINMENUPAGE);
  EXPECT_EQ(startTheRun(p).texts, TutorialMgr::StartTexts());
  EXPECT_EQ(p.read(), TutorialMgr::EngineerRoomTexts());
  const std::optional<Placement> placement = placeAPlugin(p);
  ASSERT_TRUE(placement);
  ASSERT_NE(ReactorScene::map().GetGrid(placement->slot)->PlacedPlugin(), nullptr) << "the drop placed the plugin";
  p.tab(RAM::ENGINEROOMPAGE);
  EXPECT_EQ(p.read(), TutorialMgr::EngineRoomTexts());
  const Texts result = react(p);
  ASSERT_FALSE(result.empty());
  EXPECT_EQ(result.front().rfind("反应已完成，反应炉进入冷却\n获取电力：", 0), 0u) << result.front();
  p.tab(RAM::NAVIGATIONPAGE);
  EXPECT_EQ(p.read(), TutorialMgr::NavigationTexts());
  const Travel trip = travel(p);
  ASSERT_NE(trip.target, nullptr) << "a planet card";
  EXPECT_TRUE(trip.sawFast);
  EXPECT_EQ(depth(), 2);
  EXPECT_EQ(ember::Mgr::LevelManager().As<ember::LevelManager>()->NowLevel(), trip.target);
  EXPECT_EQ(views_test::currentPage(), RAM::ENGINEERROOMPAGE);
  p.read();

  // --- A loss, then the restart: the stored consent agrees at once, the service, started in this
  // process already, only logs its two lines, and the game comes into view without a sign-in.
  p.tab(RAM::ENGINEROOMPAGE);
  p.read();
  react(p);
  p.tab(RAM::NAVIGATIONPAGE);
  p.read();
  ASSERT_TRUE(travelOneShort(p));
  ASSERT_TRUE(ember::RunFlags::IsGameOver);
  s.frames(120);
  s.game().clearLog();
  s.tapObject("BTN_Restart");
  s.frames(3);
  EXPECT_TRUE(ember::RunFlags::IsReplay);
  EXPECT_EQ(ember::test::myLogWarnings(), (Texts{"开始初始化", "Tap初始化结束"}));
  EXPECT_EQ(calls.inits, 1);
  EXPECT_EQ(calls.logins, 1);
  EXPECT_EQ(calls.checks.size(), 1u);
  EXPECT_EQ(shows.count(), 2) << "the new scene shows itself";
  EXPECT_TRUE(gameShown());
  EXPECT_EQ(eng::findComponent<ember::PrivacyPanel>(), nullptr);
  EXPECT_EQ(shownLoginPanel(), nullptr);
  views_test::settleAll(s);
  EXPECT_EQ(views_test::currentPage(), RAM::MAINMENUPAGE);
  s.tapObject("BTN_Start");
  views_test::settleAll(s);
  EXPECT_TRUE(p.read().empty()) << "the tutorial is off after the first travel";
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
