// Start-up: GameMain's order, the scene-show message, the restarted run, and the registration of
// the global managers.

#include "tests/game/platform/TapWorld.h"
#include "tests/game/progression/ModelWorld.h"

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/test/TestGame.h"

#include "game/flow/ExtraFunction.h"
#include "game/flow/GameMain.h"
#include "game/framework/ConfigMgr.h"
#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/platform/DialoguePanel.h"
#include "game/platform/PlatformMgr.h"
#include "game/platform/TestUIHelper.h"
#include "game/platform/TestUIMgr.h"
#include "game/run/Mgr.h"
#include "game/run/RuntimeDataMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ember::test {
namespace {

using Strings = std::vector<std::string>;
using SceneState = Evt_Flow_GameSceneChange::ESceneState;

eng::Object& screenRoot() { return *eng::find("SimUI"); }

// The listeners have run by the time this returns: the tests read the screen root's position
// straight after it, without running a frame.
void sendSceneChange(SceneState state) {
  EventBus::SendMessage(ReferencePool::Spawn<Evt_Flow_GameSceneChange>()->Set(state));
}

TEST(Startup, CreationSetsUpFrameCapBusLoggingAndPanelsThenStartLoadsTables) {
  ModelWorld world;
  EXPECT_EQ(eng::Time::targetFrameRate(), GameMain::kTargetFrameRate);
  EXPECT_TRUE(EventBus::IsInitialized());
  EXPECT_NE(eng::find("[EventBus]"), nullptr);
  EXPECT_NE(eng::find("TestUIMgr"), nullptr);
  ASSERT_NE(ConfigMgr::Instance()->Tables(), nullptr);
  // The front entry is the earliest panel message, so the consent panel must be shown before
  // another panel changes.
  EXPECT_EQ(world.messages({"Evt_TestUI_Change"}).front(), "Evt_TestUI_Change PrivacyPanel Show");
  // Showing the panel does not count as agreeing: the stored value is still 0.
  EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), 0) << "the consent panel was shown once";
}

TEST(Startup, SceneShowMovesTheScreenRootToTheOriginAndHidePutsItOutOfView) {
  ModelWorld world;
  // An arbitrary place that is neither the origin nor the hidden position, so Show has to move the
  // root. The second Show checks that repeating it changes nothing.
  screenRoot().setPosition(eng::Vec3{5, 7, 0});
  sendSceneChange(SceneState::Show);
  EXPECT_EQ(screenRoot().position(), (eng::Vec3{0, 0, 0}));
  sendSceneChange(SceneState::Show);
  EXPECT_EQ(screenRoot().position(), (eng::Vec3{0, 0, 0}));
  sendSceneChange(SceneState::Hide);  // a sign-out: no in-world control under a touch
  EXPECT_EQ(screenRoot().position(), (eng::Vec3{0, 1000, 0}));
}

// The place used both by the builder and by a Hide message. The value is written out here, so a
// new hidden position in the game must be changed here too.
constexpr eng::Vec3 kOutOfView{0, 1000, 0};

// The shipped tables and a fresh data folder; the scene as its builder leaves it, then its first
// three frames.
struct SceneStart {
  // The game member is constructed before this body runs, so the consent is stored in its fresh
  // data folder. Both the replay flag and the consent must be set before the scene is built, so
  // that the start finds them.
  explicit SceneStart(bool replay, bool consentStored = false, EPlatform platform = EPlatform::Default) {
    GameMain::IsReplay = replay;
    if (consentStored) eng::Prefs::setInt("IsPrivacyAgree", 1);
    game.build([platform] { BuildGameScene({.platform = platform}); });
    // Read before a frame has run, which separates what the builder did from what the start-up
    // did.
    built = screenRoot().position();
    game.runFrames(3);
  }
  // IsReplay is static and outlives the game, so it is put back here for the next scene. This body
  // runs before the game member is destroyed.
  ~SceneStart() { GameMain::IsReplay = false; }
  eng::test::Game game;
  eng::Vec3 built;  // where the builder put the screen root
};

// Consent first, then the platform: the screen root is out of view until the platform's start
// sends the show, on every platform (TapTap's sign-in and check: TapFlowTest).
TEST(Startup, TheScreenRootStartsOutOfViewAndComesIntoViewOnlyOnceThePlatformHasStarted) {
  for (EPlatform platform : {EPlatform::Default, EPlatform::Steam}) {
    SCOPED_TRACE(static_cast<int>(platform));
    {
      // The first two starts have a block of their own, so one game is gone before the next is
      // built; screenRoot() looks the root up by name in the current world.
      SceneStart waiting(false, false, platform);  // no consent yet: the platform has not started
      EXPECT_EQ(waiting.built, kOutOfView);
      EXPECT_EQ(screenRoot().position(), kOutOfView);
    }
    {
      SceneStart first(false, true, platform);
      EXPECT_EQ(first.built, kOutOfView);
      EXPECT_EQ(screenRoot().position(), (eng::Vec3{0, 0, 0}));
    }
    // A replay changes nothing about the beginning: the root is still built out of view and comes
    // to the origin within the three frames.
    SceneStart restarted(true, true, platform);
    EXPECT_EQ(restarted.built, kOutOfView);
    EXPECT_EQ(screenRoot().position(), (eng::Vec3{0, 0, 0}));
  }
}

TEST(Startup, ARestartOnTapTapShowsTheGameOnlyOnceTheCheckHasPassed) {
  GameMain::IsReplay = true;
  {
    // The replay flag alone is not enough: without an account the check has not passed, and the
    // game stays hidden.
    TapWorld tap("account=none");  // never checked in this process
    EXPECT_FALSE(tap.gameShown());
  }
  {
    TapWorld tap("account=p1");
    tap.idle();
    ASSERT_TRUE(tap.gameShown());
    GameMain::IsReplay = true;  // the lose page's restart, in the same process
    constexpr int kTapScene = 41;
    // Registers a scene with only the model under an id used by this test, so the restart goes
    // through a real scene load in the same process.
    eng::Scenes::add(kTapScene, [] { BuildGameModel(GameSceneSettings{.platform = EPlatform::TapTap}); });
    tap.world->game().loadScene(kTapScene);
    // Read before the first frame of the new scene: the earlier pass must not make the builder
    // show the game.
    ASSERT_FALSE(tap.gameShown()) << "a TapTap scene starts with the game out of view";
    tap.world->game().runFrame();
    EXPECT_TRUE(tap.gameShown()) << "checked already in this process: shown at once";
    // Still the one check of the first start: the restart relied on its result and did not ask the
    // service again.
    EXPECT_EQ(tap.service->calls().checks.size(), 1u);
  }
  // Static state, so it is put back for the tests that follow in this process.
  GameMain::IsReplay = false;
}

TEST(Startup, ATableThatFailsToLoadShowsAnErrorPanelNamingIt) {
  // The record's ID is the number 3 where a text is expected, so reading this one table fails
  // while the others are good.
  ModelWorld world(TableTexts::traceTables().set("tech_tbboost", "[{\"ID\": 3}]"), {}, false);
  DialoguePanel* dialogue = nullptr;
  // Asserted because the pointer is used right below: with no panel the test must stop here.
  ASSERT_TRUE(TestUIHelper::TryGet(dialogue));
  EXPECT_NE(dialogue->text->text.find("tech_tbboost.json"), std::string::npos) << dialogue->text->text;
  // The panel's button ends the application: one click gives exactly one quit.
  dialogue->button->click();
  EXPECT_EQ(world.game().backend().quitCount(), 1);
}

TEST(Startup, ConsentStoredStartsThePlatformLayerDuringTheConsentPanel) {
  // No button is clicked: with the consent already stored, the three frames of SceneStart are
  // enough for the platform to exist.
  SceneStart start(false, true);
  EXPECT_EQ(Mgr::PlatformMgr().As<PlatformMgr>()->Platform()->GetPlatform(), EPlatform::Default);
  EXPECT_EQ(RuntimeDataMgr::Instance()->Platform, EPlatform::Default);
  EXPECT_EQ(eng::Prefs::getInt("IsPrivacyAgree"), 1);
}

TEST(Startup, ASecondMgrLosesItsComponentASecondRuntimeDataMgrItsObject) {
  ModelWorld world;
  Mgr* first = Mgr::I();
  RuntimeDataMgr* firstData = RuntimeDataMgr::Instance();
  eng::Object* extra = nullptr;
  world.game().build([&] {
    extra = eng::createObject("Extra");
    extra->addComponent<Mgr>();
    eng::createObject("ExtraData")->addComponent<RuntimeDataMgr>();
  });
  // The duplicates are looked for only after a frame, when their removal has taken effect.
  world.game().runFrame();
  EXPECT_EQ(Mgr::I(), first);
  EXPECT_EQ(RuntimeDataMgr::Instance(), firstData);
  // The two managers treat a duplicate differently. A second Mgr removes only its component, so
  // the object Extra lives on and the pointer to it can still be used; a second RuntimeDataMgr
  // takes its whole object with it.
  EXPECT_NE(eng::find("Extra"), nullptr);
  EXPECT_EQ(extra->getComponent<Mgr>(), nullptr);
  EXPECT_EQ(eng::find("ExtraData"), nullptr);
}

TEST(Startup, ABadTableEndsTheStartBeforeTheSceneShowListener) {
  ModelWorld world(TableTexts::traceTables().set("tech_tbboost", "[{\"ID\": 3}]"), {}, false);
  EXPECT_TRUE(world.game().logContains("tech_tbboost.json")) << "the load failure is logged";
  // A place that Show would change to the origin. It stays at (2, 2, 0) because the start ended at
  // the bad table, before the listener was added.
  screenRoot().setPosition(eng::Vec3{2, 2, 0});
  sendSceneChange(SceneState::Show);
  EXPECT_EQ(screenRoot().position(), (eng::Vec3{2, 2, 0}));
}

TEST(Startup, TheEmptyExtraComponentAndTheEditorHooksStayOutOfTheScene) {
  ModelWorld world;
  EXPECT_EQ(eng::findComponent<ExtraFunction>(), nullptr);
  eng::createObject("Extra")->addComponent<ExtraFunction>();
  // Two frames give the component time for its start and its frame steps; an error from either
  // would appear in the lines checked below.
  world.idle(2);
  EXPECT_TRUE(world.errorLines().empty()) << "its start and frames do nothing";
}

TEST(Startup, DestroyingByHandTearsTheBusDownOnceOnly) {
  ModelWorld world;
  auto* gameMain = eng::find("GameMain")->getComponent<GameMain>();
  ASSERT_NE(gameMain, nullptr);
  gameMain->Destroy();
  EXPECT_FALSE(EventBus::IsInitialized());
  // The bus is brought up again so that a second teardown would be visible: if GameMain's destroy
  // step tore it down once more, the check after the frame would find it gone.
  EventBus::Initialize();  // as the next scene would
  eng::destroy(eng::find("GameMain"));
  world.game().runFrame();
  EXPECT_TRUE(EventBus::IsInitialized()) << "the destroy step after a Destroy by hand does nothing";
  // GameMain is gone and the bus was started by hand, so the test has to end it; otherwise it
  // would stay up for the next test.
  EventBus::Destroy();  // as the scene's teardown leaves it
}

TEST(Startup, DestroyingGameMainTearsTheBusDown) {
  ModelWorld world;
  // Unlike the test above, nobody called Destroy by hand, so here the object's own destroy step
  // has to end the bus, which it has done after one frame.
  eng::destroy(eng::find("GameMain"));
  world.game().runFrame();
  EXPECT_FALSE(EventBus::IsInitialized());
}

}  // namespace
}  // namespace ember::test
