// The bridge in the real scene: the card drawn on entering the page (kept while shown, refused during
// a replay, none for a depth without levels), its rows, a full travel with its steps, speed-up and
// reward, and a tap without the fare losing the run.

#include "tests/game/screens/ShellSceneSupport.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/sdl/SdlImageLoader.h"
#include "engine/test/ScopedState.h"
#include "engine/text/TextRenderer.h"

#include "game/content/ReactorViewTemplates.h"
#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/levels/LevelHelper.h"
#include "game/levels/LevelManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Energy.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/run/RunFlags.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/bridge/NavigationController.h"
#include "game/screens/bridge/SimUI_Button_Planet.h"
#include "game/screens/story/TutorialMgr.h"
#include "game/ui/ContentRatio.h"
#include "game/ui/SimUI_Button.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using ember::NavigationController;
using ember::RAM;
using ember::SimUI_Button_Planet;
using views_test::cardCosting;
using views_test::ReactorScene;

NavigationController& nav() { return *NavigationController::Instance(); }
SimUI_Button_Planet* card() { return nav().Cards.empty() ? nullptr : nav().Cards[0].get(); }
int energy() { return ember::Mgr::Player().As<ember::Player>()->Energy()->Value(); }
void setEnergy(int value) { ember::PlayerHelper::AddEnergy(value - energy()); }

struct Bridge : ReactorScene {
  Bridge() {
    enter("cross");
    frames(3);
    views_test::tabOf(RAM::NAVIGATIONPAGE).OnSelect();
  }
};

TEST(Bridge, EnteringThePageDrawsOneCardKeptWhileShownAndRefusedDuringAReplay) {
  Bridge s;
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(nav().Cards.size(), 1u);
  SimUI_Button_Planet* first = card();
  views_test::tabOf(RAM::LABPAGE).OnSelect();
  views_test::tabOf(RAM::NAVIGATIONPAGE).OnSelect();
  s.tapObject("BTN_Search");
  EXPECT_EQ(card(), first) << "a shown card is never replaced";

  nav().CleanCards();
  ember::RuntimeDataMgr::Instance()->IsLinkRunning = true;
  nav().OnClick_Search();
  EXPECT_EQ(card(), nullptr) << "no search while a replay runs";
  ember::RuntimeDataMgr::Instance()->IsLinkRunning = false;
  s.tapObject("BTN_Travel");  // with the slot empty it searches
  EXPECT_NE(card(), nullptr);
}

TEST(Bridge, ADepthWithoutLevelsLogsAnErrorAndShowsNoCard) {
  Bridge s;
  nav().CleanCards();
  RAM::MAX_PLANET_DEPTH = 5;
  ember::RuntimeDataMgr::Instance()->CurrentDeep = 3;  // depth 4: the chapter has none
  s.game().clearLog();
  nav().OnClick_Search();
  EXPECT_EQ(card(), nullptr);
  EXPECT_TRUE(s.game().logContains("没有深度 4 的关卡")) << s.game().logText();
}

TEST(Bridge, TheCardShowsTheLevelsNameSizeCostAndOneRowPerLibrary) {
  Bridge s;
  SimUI_Button_Planet& c = cardCosting(s, 40, 40);  // "rich": libraries of 15, 7 and 3 piles
  s.frames(2);
  EXPECT_EQ(c.PlanetNameText->text, c.BingLevel->PlantID());
  EXPECT_EQ(c.PlanetSize->text, "超大型") << "levels carry size 0";
  EXPECT_EQ(c.Cost->text, "40");
  std::vector<std::string> ratios;
  for (eng::Object* row : c.Layout->children()) ratios.push_back(row->getComponent<ember::ContentRatio>()->Ratio->text);
  EXPECT_EQ(ratios, (std::vector<std::string>{"60%", "28%", "12%"}));
  for (const auto& [size, word] :
       std::vector<std::pair<int, std::string>>{{1, "小型"}, {2, "中型"}, {3, "大型"}, {0, "超大型"}, {7, "超大型"}})
    EXPECT_EQ(SimUI_Button_Planet::SizeWord(size), word);
}

TEST(Bridge, ATravelTurnsButtonsOffGoesOneDeeperEntersTheLevelOpensThePluginRoomAndDrawsTheNextCard) {
  Bridge s;
  SimUI_Button_Planet& c = cardCosting(s, 1, 300);
  const ember::Level_V2* target = c.BingLevel.get();
  setEnergy(c.BingLevel->Cost());  // equal to the fare: travels
  const int depth = ember::RuntimeDataMgr::Instance()->CurrentDeep;
  const ember::Map* oldMap = ember::Mgr::LevelManager().As<ember::LevelManager>()->NowMap();
  views_test::settleAll(s);
  c.onClick.PlayAction();
  EXPECT_TRUE(c.isClicked);
  EXPECT_EQ(ReactorScene::waitingSteps(), 9u) << "the nine travel steps";
  c.onClick.PlayAction();  // a second tap before step 1 removed the card
  EXPECT_EQ(ReactorScene::waitingSteps(), 9u);

  // Frame by frame: the buttons are off while the travel runs; three taps speed it up five times.
  bool sawOff = false, sawFast = false;
  int taps = 0;
  for (int f = 0; f < 2000 && !views_test::queueIdle(); ++f) {
    if (nav().IsInTravelingAnimation() && taps < 4 && f % 6 == 0) {
      s.game().touchDown(ReactorScene::screenOf(views_test::worldAtPixel(650, 430)));  // the viewport
      s.frames(2);
      s.game().touchUp();
      ++taps;
      if (taps == 2) {
        s.frames(2);
        EXPECT_DOUBLE_EQ(eng::Time::timeScale(), 1.0) << "two taps change nothing";
      }
    }
    s.frames(1);
    sawOff = sawOff || !ember::SimUI_Button::Switch_ButtonActive;
    sawFast = sawFast || eng::Time::timeScale() == NavigationController::kSpeedUpScale;
  }
  s.frames(3);
  EXPECT_TRUE(sawOff);
  EXPECT_TRUE(sawFast) << "the third tap runs time five times faster";
  EXPECT_DOUBLE_EQ(eng::Time::timeScale(), 1.0) << "back to 1 after the travel";
  EXPECT_TRUE(ember::SimUI_Button::Switch_ButtonActive);
  EXPECT_EQ(ember::RuntimeDataMgr::Instance()->CurrentDeep, depth + 1);
  EXPECT_TRUE(ember::TutorialMgr::NoTutorial) << "the first travel switches the tutorial texts off";
  EXPECT_EQ(ember::Mgr::LevelManager().As<ember::LevelManager>()->NowLevel(), target);
  EXPECT_NE(ember::Mgr::LevelManager().As<ember::LevelManager>()->NowMap(), oldMap) << "a new map";
  EXPECT_EQ(views_test::currentPage(), RAM::ENGINEERROOMPAGE);
  ASSERT_NE(card(), nullptr) << "the next card";
  EXPECT_FALSE(card()->isClicked) << "a fresh card";
  EXPECT_EQ(energy(), 0) << "the fare paid";
}

TEST(Bridge, ATravelWithoutTheFareLosesTheRunAndLeavesTheCardClicked) {
  Bridge s;
  SimUI_Button_Planet& c = cardCosting(s, 1, 300);
  setEnergy(c.BingLevel->Cost() - 1);
  const int depth = ember::RuntimeDataMgr::Instance()->CurrentDeep;
  int lost = 0;
  struct Probe {
    int* n;
    void On(ember::GameOverEvent&) { ++*n; }
  } probe{&lost};
  ember::EventBus::AddListener<ember::GameOverEvent>(ember::Listener::Of<&Probe::On>(&probe));
  s.tapObject("BTN_Travel");  // the same gates as a tap on the card
  ember::EventBus::RemoveListener<ember::GameOverEvent>(ember::Listener::Of<&Probe::On>(&probe));
  EXPECT_EQ(lost, 1);
  EXPECT_TRUE(ember::RunFlags::IsGameOver);
  EXPECT_TRUE(c.isClicked);
  EXPECT_EQ(card(), &c) << "the card stays";
  views_test::settleAll(s);
  EXPECT_EQ(ember::RuntimeDataMgr::Instance()->CurrentDeep, depth) << "no travel";
  c.onClick.PlayAction();
  EXPECT_EQ(lost, 1) << "a clicked card ignores taps";
}

// A deep card: the four-digit fare keeps its lightning to its left, and a pile past three balls
// shows one ball and its count, each row its own.
struct DeepBridge : ReactorScene {
  DeepBridge() {
    views_test::useShippedTables();
    ember::LevelHelper::SetChapter("2");
    ember::PlayerHelper::SetSpaceShip("Ship_Example");
    enter("2_1_0");
    frames(3);
    ember::RuntimeDataMgr::Instance()->CurrentDeep = 6;  // the next card is of depth 7
    views_test::tabOf(RAM::NAVIGATIONPAGE).OnSelect();
  }
};

TEST(Bridge, AFourDigitFareKeepsItsLightningBesideItAndEachRowShowsItsOwnPile) {
  DeepBridge s;
  SimUI_Button_Planet& c = cardCosting(s, 4769, 4769);  // 星尘-7c: libraries of 7, 3, 2 and 1 particles
  s.frames(30);
  const eng::Object* bolt = c.object().findChild("Bolt");
  ASSERT_NE(bolt, nullptr);
  const float boltRight = bolt->position().x + 35.0f / ember::kWorldPixelsPerUnit;  // half of the 70-pixel icon
  const float costLeft = c.Cost->object().position().x - c.Cost->layout().width;
  EXPECT_LT(boltRight, costLeft) << "the lightning stands clear of the number";
  std::vector<std::string> counts;
  for (eng::Object* row : c.Layout->children()) counts.push_back(row->getComponent<ember::ContentRatio>()->Count->text);
  EXPECT_EQ(counts, (std::vector<std::string>{"×7", "", "", ""})) << "up to three the balls say it";
}

TEST(Bridge, ShotWithAFourDigitFare) {
  const eng::test::ScopedImageLoader loader{std::make_shared<eng::SdlImageLoader>()};
  DeepBridge s;
  cardCosting(s, 4769, 4769);
  ember::PlayerHelper::AddEnergy(5000);
  s.frames(60);
  views_test::saveShot(s, "bridge-deep.png");
}

// Buttons whose tap would do nothing look it: the search with a card shown, the search and the
// travel during a replay; with the slot empty the search looks ready again.
TEST(Bridge, SearchAndTravelLookDimmedWhileTheyCannotAct) {
  Bridge s;
  cardCosting(s, 1, 300);
  s.frames(2);
  auto label = [](const char* button) {
    return eng::find(button)->findChild("Label")->getComponent<eng::TextRenderer>()->color.a;
  };
  const float travelReady = label("BTN_Travel");
  EXPECT_LT(label("BTN_Search"), travelReady) << "a card is shown";
  nav().CleanCards();
  s.frames(2);
  const float searchReady = label("BTN_Search");
  EXPECT_GT(searchReady, 0.9f);
  ember::RuntimeDataMgr::Instance()->IsLinkRunning = true;
  s.frames(2);
  EXPECT_LT(label("BTN_Search"), searchReady);
  EXPECT_LT(label("BTN_Travel"), travelReady);
  ember::RuntimeDataMgr::Instance()->IsLinkRunning = false;
  s.frames(2);
  EXPECT_EQ(label("BTN_Travel"), travelReady) << "the look comes back as it was";
}

// The bridge of the shipped tables with a card drawn, kept for review beside the design (bridge.png
// in EMBER_SHOT_DIR when set).
TEST(Bridge, ShotWithACard) {
  const eng::test::ScopedImageLoader loader{std::make_shared<eng::SdlImageLoader>()};
  ReactorScene s;
  views_test::useShippedTables();
  ember::LevelHelper::SetChapter("2");
  ember::PlayerHelper::SetSpaceShip("Ship_Example");
  s.enter("2_1_0");
  s.frames(3);
  views_test::tabOf(RAM::NAVIGATIONPAGE).OnSelect();
  SimUI_Button_Planet& card = cardCosting(s, 130, 150);
  ember::PlayerHelper::AddEnergy(1240);
  s.frames(60);
  EXPECT_TRUE(card.object().activeInHierarchy());
  views_test::saveShot(s, "bridge.png");
}

}  // namespace
