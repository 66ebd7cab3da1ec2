// The main menu and the story in the real scene: the start button's run start (and its second press),
// the chrome out of reach behind the menu, the opening sequence with the tutorial off and on, the
// page explanations, the story toggle, the community link and the version label.

#include "tests/game/screens/ShellSceneSupport.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/sdl/SdlImageLoader.h"
#include "engine/test/ScopedState.h"
#include "engine/text/TextRenderer.h"

#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/MathUtils.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/levels/LevelManager.h"
#include "game/platform/LinkOpener.h"
#include "game/platform/PrivacyPanel.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/TechTreeMgr.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/screens/bridge/NavigationController.h"
#include "game/screens/shell/MainMenuPage.h"
#include "game/screens/shell/QQGroupButton.h"
#include "game/screens/shell/Test.h"
#include "game/screens/shell/VersionText.h"
#include "game/screens/story/TutorialMgr.h"
#include "game/screens/story/TutorialToggle.h"
#include "game/ui/SimUI_Button.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using ember::RAM;
using ember::TutorialMgr;
using views_test::ReactorScene;
using Texts = std::vector<std::string>;

// The switch is set before the scene is built: the toggle reads it when it starts.
struct TutorialSwitch {
  // The flag is the inverse of the argument: tutorial=false stores true. It is static and outlives
  // the scene, so every MenuScene sets it anew.
  explicit TutorialSwitch(bool tutorial) { TutorialMgr::NoTutorial = !tutorial; }
};

// Base classes are constructed in the order listed, so TutorialSwitch has to stay ahead of
// ReactorScene. Swapped, the scene would be built with whatever value the previous test left.
struct MenuScene : TutorialSwitch, ReactorScene {
  explicit MenuScene(bool tutorial)
      : TutorialSwitch(tutorial), ReactorScene(1.0 / 120.0, 1, false, /*mainMenu=*/true) {}
  ember::MainMenuPage& menu() { return *eng::findComponent<ember::MainMenuPage>(); }
  void agree() {
    if (auto* consent = eng::findComponent<ember::PrivacyPanel>()) consent->Agree();
  }
};

// Records page entries in order for as long as it lives. The listener is bound to this address, so
// the destructor has to remove the same one, and a copy would not be registered itself. Declare it
// after the scene, so that it is gone before the scene is torn down.
struct MenuPageProbe {
  std::vector<std::string> entered;
  MenuPageProbe() { ember::EventBus::AddListener<ember::Evt_EnterPage>(ember::Listener::Of<&MenuPageProbe::On>(this)); }
  ~MenuPageProbe() {
    ember::EventBus::RemoveListener<ember::Evt_EnterPage>(ember::Listener::Of<&MenuPageProbe::On>(this));
  }
  void On(ember::Evt_EnterPage& m) { entered.push_back(m.PageName); }
};

// Null until a level has been entered, which the tests use to tell whether the opening sequence
// has got that far.
ember::Level_V2* nowLevel() { return ember::Mgr::LevelManager().As<ember::LevelManager>()->NowLevel(); }

TEST(MainMenu, StartGivesTheShipLoadsTheChapterAndSeedsBeforeAnyLevelAndASecondPressDoesNothing) {
  MenuScene s(/*tutorial=*/false);
  EXPECT_EQ(views_test::currentPage(), RAM::MAINMENUPAGE);
  ember::Player* player = ember::Mgr::Player().As<ember::Player>();
  ASSERT_EQ(player->TechTreeMgr()->CurTree(), nullptr) << "no ship before the start";
  // Kept for comparison, as a changed generator state is the visible sign of seeding; the seed
  // itself is not checked.
  const std::uint32_t stateBefore = ember::MathUtils::State();

  s.menu().OnClick_StartButton();
  const ember::TechTree* tree = player->TechTreeMgr()->CurTree().get();
  EXPECT_NE(tree, nullptr) << "the ship gives the tree";
  EXPECT_FALSE(ember::Mgr::LevelManager().As<ember::LevelManager>()->Levels().empty()) << "the chapter is loaded";
  EXPECT_NE(ember::MathUtils::State(), stateBefore) << "the generator is seeded";
  EXPECT_EQ(nowLevel(), nullptr) << "no level before the next frame";
  // The baseline for the second press. No frame runs between the two presses, so a repeated start
  // would show up as a higher count.
  const std::size_t queued = ReactorScene::waitingSteps();
  EXPECT_GE(queued, 6u) << "the opening sequence, the tutorial off (and the readouts' steps)";

  s.menu().OnClick_StartButton();  // the same scene: ignored
  EXPECT_EQ(player->TechTreeMgr()->CurTree().get(), tree) << "the ship is not given again";
  EXPECT_EQ(ReactorScene::waitingSteps(), queued) << "no second opening sequence";

  views_test::settleAll(s);
  ASSERT_NE(nowLevel(), nullptr);
  EXPECT_EQ(nowLevel(), ember::Mgr::LevelManager().As<ember::LevelManager>()->GetLevelsInDeep(1).front());
  EXPECT_EQ(views_test::currentPage(), RAM::ENGINEERROOMPAGE);
  EXPECT_FALSE(views_test::windowShown()) << "no story and no explanation with the tutorial off";
}

// Without a group number set at build time the community button opens nothing, and looks dimmed.
TEST(MainMenu, TheCommunityButtonLooksDimmedWithoutAGroup) {
  MenuScene s(true);
  s.frames(2);
  eng::Object* button = eng::find("BTN_Community");
  ASSERT_NE(button, nullptr);
  // The expectation follows the number built into the button, so the test holds in builds with a
  // group number and in builds without one: alpha is under 0.5 exactly when the number is not
  // valid.
  const bool hasGroup =
      ember::LinkOpener::IsCommunityGroupNumber(button->getComponent<ember::QQGroupButton>()->GroupNumber);
  const float alpha = button->findChild("Label")->getComponent<eng::TextRenderer>()->color.a;
  EXPECT_EQ(alpha < 0.5f, !hasGroup);
}

TEST(MainMenu, TheChromeAndTheGamePagesAreOutOfReachBehindTheMenu) {
  MenuScene s(/*tutorial=*/false);
  MenuPageProbe probe;
  // Where the tab column, the bridge's buttons and the bottom panel's start button are drawn.
  const eng::Vec2 spots[] = {{110, 117}, {110, 330}, {110, 543}, {110, 756}, {1249, 782}, {1660, 782}, {1700, 969}};
  for (eng::Vec2 spot : spots) {
    SCOPED_TRACE(std::to_string(spot.x) + "," + std::to_string(spot.y));
    // Touches go to bare coordinates and not through tapObject, so whatever really lies at that
    // spot receives them.
    s.game().touchDown(ReactorScene::screenOf(views_test::worldAtPixel(spot.x, spot.y)));
    s.frames(2);
    s.game().touchUp();
    s.frames(2);
  }
  // The probe also catches a page that was entered and left again, which the current page alone
  // would not reveal.
  EXPECT_TRUE(probe.entered.empty());
  EXPECT_EQ(views_test::currentPage(), RAM::MAINMENUPAGE);
  EXPECT_EQ(ember::NavigationController::Instance()->Cards[0], nullptr) << "no card drawn";
  EXPECT_EQ(nowLevel(), nullptr);

  s.tapObject("BTN_Start");
  views_test::settleAll(s);
  // Comparing the whole list fixes the order, bridge before plugin room, and rules out a repeated
  // entry.
  EXPECT_EQ(probe.entered, (std::vector<std::string>{"NAVIGATION", "ENGINEERROOM"}));
  s.tapObject("Tab_LAB");  // the tabs are back in view and reach
  EXPECT_EQ(views_test::currentPage(), RAM::LABPAGE);
}

// Tutorial off: the shot plays at once; when it has run, tabs, bridge, level and plugin room come
// in consecutive frames.
TEST(Tutorial, OffTheOpeningSequenceRunsAtOnceOneStepAFrame) {
  MenuScene s(/*tutorial=*/false);
  auto* nav = ember::NavigationController::Instance();
  s.menu().OnClick_StartButton();
  EXPECT_FALSE(ember::SimUI_Button_TopRoomSelector::Switch_TopRoomSelector);
  s.frames(1);
  EXPECT_TRUE(nav->FBs_Shooting->isPlaying()) << "the shot starts in the first frame";
  // Each holds the first loop frame in which its effect was seen, -1 meaning not yet. The loop
  // ends with the plugin room, the last step, or after 400 frames, about 3.3 s, so a stalled
  // sequence fails the checks below instead of hanging.
  int tabsOn = -1, bridge = -1, level = -1, room = -1;
  for (int f = 0; f < 400 && room < 0; ++f) {
    // One frame at a time, because the bridge is the current page for only two frames before the
    // plugin room replaces it.
    s.frames(1);
    if (tabsOn < 0 && ember::SimUI_Button_TopRoomSelector::Switch_TopRoomSelector) tabsOn = f;
    if (bridge < 0 && views_test::currentPage() == RAM::NAVIGATIONPAGE) bridge = f;
    if (level < 0 && nowLevel()) level = f;
    if (room < 0 && views_test::currentPage() == RAM::ENGINEERROOMPAGE) room = f;
  }
  ASSERT_GE(tabsOn, 0);
  // Turns the shot's seconds into frames: a one-second shot gives 120, so tabsOn must be at least
  // 118. The slack of two matters because one frame has already run before f = 0, and the cast
  // drops any fraction.
  EXPECT_GE(tabsOn, static_cast<int>(nav->FBs_Shooting->totalDuration() * 120) - 2) << "after the shot";
  EXPECT_EQ(bridge, tabsOn + 1);
  EXPECT_EQ(level, tabsOn + 2);
  EXPECT_EQ(room, tabsOn + 3);
  EXPECT_NE(nav->Cards[0], nullptr) << "the bridge drew its first card";
  EXPECT_TRUE(views_test::readAndCloseWindow(s).empty());
}

// Tutorial on: the four story texts, nothing entered until the last is closed, then the opening and
// each page's explanation once; the bridge's only at its second entry.
TEST(Tutorial, OnTheStoryThenTheOpeningThenEachExplanationOnceAtItsMoment) {
  MenuScene s(/*tutorial=*/true);
  s.tapObject("BTN_Start");
  views_test::settleAll(s);
  Texts story;
  // One window per story text. The text is read before the tap, since the tap closes it and brings
  // up the next. A story that ends early stops at the assertion, and one that reads differently
  // fails the comparison after the loop.
  for (std::size_t i = 0; i < TutorialMgr::StartTexts().size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(views_test::windowShown());
    EXPECT_EQ(nowLevel(), nullptr) << "nothing entered while the story shows";
    EXPECT_FALSE(ember::SimUI_Button_TopRoomSelector::Switch_TopRoomSelector) << "the tabs stay frozen";
    story.push_back(views_test::windowText());
    s.tapObject("WindowMgr");
    views_test::settleAll(s);
  }
  EXPECT_EQ(story, TutorialMgr::StartTexts());
  ASSERT_NE(nowLevel(), nullptr) << "the opening ran after the last close";
  EXPECT_EQ(views_test::currentPage(), RAM::ENGINEERROOMPAGE);

  struct Visit {
    std::string_view tab;
    const Texts* texts;  // nullptr: nothing shown
  };
  // The rows are one continuous session, so their order is part of the test: what a visit shows
  // depends on the visits before it. The plugin room shows nothing in the third row because the
  // first row used up its explanation, and the fourth row is the bridge's second entry because the
  // opening made the first.
  const Visit visits[] = {
      {"", &TutorialMgr::EngineerRoomTexts()},  // the opening's entry, already made
      {RAM::ENGINEROOMPAGE, &TutorialMgr::EngineRoomTexts()},
      {RAM::ENGINEERROOMPAGE, nullptr},
      {RAM::NAVIGATIONPAGE, &TutorialMgr::NavigationTexts()},  // the second entry
      {RAM::LABPAGE, nullptr},
      {RAM::NAVIGATIONPAGE, nullptr},  // the third
      {RAM::ENGINEROOMPAGE, nullptr},
  };
  for (const Visit& v : visits) {
    SCOPED_TRACE(std::string(v.tab));
    // The row without a tab taps nothing and reads the window the opening has already left on
    // screen.
    if (!v.tab.empty()) s.tapObject("Tab_" + std::string(v.tab));
    EXPECT_EQ(views_test::readAndCloseWindow(s), v.texts ? *v.texts : Texts{});
  }
}

TEST(Tutorial, APluginGainedAndALostRunAreToldAlsoWithTheTutorialOff) {
  MenuScene s(/*tutorial=*/false);
  s.menu().OnClick_StartButton();
  views_test::settleAll(s);
  ember::PlayerHelper::GainPlugin("Plugin_NeutronEmitter");
  const Texts gained = views_test::readAndCloseWindow(s);
  ASSERT_EQ(gained.size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this is a starts-with
  // check. The size check after it shows that something follows the fixed text.
  EXPECT_EQ(gained[0].rfind(std::string(TutorialMgr::kNewPluginText), 0), 0u) << gained[0];
  EXPECT_GT(gained[0].size(), TutorialMgr::kNewPluginText.size()) << "with the plugin's name";

  ReactorScene::send(ember::ReferencePool::Spawn<ember::GameOverEvent>());
  EXPECT_EQ(views_test::readAndCloseWindow(s), TutorialMgr::GameOverTexts());
}

TEST(TutorialToggle, StartsFromTheSwitchAndEachTapFlipsIt) {
  for (bool tutorial : {true, false}) {
    SCOPED_TRACE(tutorial);
    MenuScene s(tutorial);
    auto* toggle = eng::findComponent<ember::TutorialToggle>();
    EXPECT_EQ(toggle->IsOn(), tutorial);
    EXPECT_EQ(eng::find("Check") != nullptr, tutorial) << "the check mark shows the state";
    s.tapObject("TutorialToggle");
    EXPECT_EQ(toggle->IsOn(), !tutorial);
    // The flag is the inverse of the toggle, so after one flip it equals the starting tutorial
    // value: true begins with NoTutorial false, and the tap makes it true.
    EXPECT_EQ(TutorialMgr::NoTutorial, tutorial);
  }
}

TEST(MainMenu, TheCommunityButtonOpensTheGroupCardOnceAFrameLaterAndTheVersionLabelReads) {
  MenuScene s(/*tutorial=*/false);
  auto* community = eng::find("BTN_Community")->getComponent<ember::QQGroupButton>();
  // Set here so that the test does not depend on the number given at build time.
  community->GroupNumber = "123456";
  community->OnOpenQQGroup();
  community->OnOpenQQGroup();  // the same frame: the earlier routine is stopped
  EXPECT_TRUE(s.game().backend().openedUrls().empty()) << "not before the next frame";
  s.frames(2);
  EXPECT_EQ(s.game().backend().openedUrls(),
            (std::vector<std::string>{ember::QQGroupButton::GroupUrl(community->GroupNumber)}));
  s.tapObject("BTN_Community");
  // The list of opened links is never emptied in this test: one from the double call, one from
  // this tap. The refused numbers below must leave it at two.
  EXPECT_EQ(s.game().backend().openedUrls().size(), 2u);
  // GroupUrl only builds the string and takes even a short number; refusing a bad one happens on
  // the button's path, as the loop below shows.
  EXPECT_EQ(ember::QQGroupButton::GroupUrl("123"),
            "mqqapi://card/show_pslcard?src_type=internal&version=1&uin=123&card_type=group&source=qrcode");
  // The second value would add a parameter of its own to the link if it were passed through, and
  // the last consists of digits but is too short.
  for (const char* bad : {"", "12&card_type=x", "1234"}) {  // unset, or not a group number
    SCOPED_TRACE(bad);
    community->GroupNumber = bad;
    s.game().clearLog();
    s.tapObject("BTN_Community");
    EXPECT_EQ(s.game().backend().openedUrls().size(), 2u) << "nothing opened";
    EXPECT_TRUE(s.game().logContains("不打开链接"));
  }

  EXPECT_EQ(eng::findComponent<ember::VersionText>()->_text->text, "v" + std::string(eng::App::version()));
}

}  // namespace

namespace {

// The debug component: its time keys (held until the next change) and entering a level by name.
TEST(DebugTest, TimeKeysAndEnteringALevelByName) {
  views_test::ReactorScene s;
  // The component is added by the test itself, and the frame that follows runs before the first
  // key is pressed.
  auto* debug = eng::createObject("Debug")->addComponent<ember::Gameplay::Test::Test>();
  s.frames(1);
  const std::pair<const char*, double> keys[] = {{"x", 5}, {"v", 0.1}, {"c", 1}};
  for (const auto& [key, scale] : keys) {
    SCOPED_TRACE(key);
    s.game().pressKey(key);
    s.frames(2);
    EXPECT_DOUBLE_EQ(eng::Time::timeScale(), scale);
  }
  debug->Pause();
  s.frames(1);
  EXPECT_DOUBLE_EQ(eng::Time::timeScale(), 0);
  // The c key stands for scale 1, so the level checks below do not run while time is paused.
  s.game().pressKey("c");
  s.frames(2);

  ember::Level_V2* level = ember::Mgr::LevelManager().As<ember::LevelManager>()->GetLevelsInDeep(1).front();
  // The level is looked up by its id, although the field is called a name.
  debug->enterLevelName = level->Id();
  debug->EnterLevel();
  EXPECT_EQ(nowLevel(), level);
  debug->enterLevelName = "no such level";
  // Cleared so that only the failed lookup can supply the line searched for. An unknown name is
  // logged and leaves the current level as it was.
  s.game().clearLog();
  debug->EnterLevel();
  EXPECT_TRUE(s.game().logContains("no such level"));
  EXPECT_EQ(nowLevel(), level);
}

// The menu under the story window at its fourth text, for review beside the design.
TEST(MainMenu, ShotOfTheFourthStoryText) {
  // Declared before the scene so that the loader is in place while the scene is built and is put
  // back only after the scene has been destroyed.
  const eng::test::ScopedImageLoader loader{std::make_shared<eng::SdlImageLoader>()};
  MenuScene s(/*tutorial=*/true);
  // Has to come before the start button is tapped, since that press gives the ship and loads the
  // chapter.
  views_test::useShippedTables();
  s.tapObject("BTN_Start");
  views_test::settleAll(s);
  // Three closes lead from the first text to the fourth. The window check stops the tapping if the
  // story ends sooner, so no tap lands on the scene behind it.
  for (int i = 0; i < 3 && views_test::windowShown(); ++i) {
    s.tapObject("WindowMgr");
    views_test::settleAll(s);
  }
  s.frames(30);
  views_test::saveShot(s, "menu-story-4.png");
}

}  // namespace
