// The lose page and the win page in the real scene: the statistics text after a loss, the restart
// that reloads the scene as a replayed run, and the ending texts ten seconds after a win.

#include "tests/game/screens/ReactorScene.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackEvent.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/text/TextRenderer.h"

#include "game/content/ChromeTemplates.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/RunFlags.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/pages/LosePage.h"
#include "game/screens/pages/WinPage.h"
#include "game/screens/story/WindowMgr.h"
#include "game/ui/AnimationTimelineController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using ember::AnimationTimelineController;
using ember::RunFlags;
using ember::RuntimeDataMgr;
using ember::WindowMgr;
using views_test::ReactorScene;

// One frame is 1/120 s, so a frame count divided by 120 gives seconds: frames(60) is half a
// second. WinScene::seconds multiplies by the same 120, so the two must change together.
constexpr double kStep = 1.0 / 120.0;

// Starts with one empty line so that out.back() is valid from the first character. Empty text
// therefore gives one empty string, and a trailing newline gives a trailing empty line, so an
// extra line break on the page fails the comparison.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\n')
      out.emplace_back();
    else
      out.back().push_back(c);
  }
  return out;
}

TEST(LosePage, TheStatisticsShowAfterTheStepsQueuedBeforeTheLoss) {
  struct Case {
    int depth, total, deepest, best;
    std::vector<std::string> expected;
  };
  // The jump count is the depth minus one: depth 5 reads 4, and the starting depth 1 reads 0. The
  // second case pins that zeros are printed, not left out.
  const Case cases[] = {
      {5, 1200, 37, 800, {"跃迁次数：4", "产出总能量数：1200", "连锁反应最大层数：37", "单次获得最高能量数：800"}},
      {1, 0, 0, 0, {"跃迁次数：0", "产出总能量数：0", "连锁反应最大层数：0", "单次获得最高能量数：0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    ReactorScene s(kStep);
    eng::Object* page = eng::find("LosePage");
    auto* text = page->getComponent<ember::LosePage>()->T_dis.get();
    RuntimeDataMgr& data = *RuntimeDataMgr::Instance();
    // A value that differs from the first case's final depth: text built when the loss was
    // announced would read 0 jumps instead of 4.
    data.CurrentDeep = 1;
    AnimationTimelineController::AddAnimation(0.5f, nullptr, nullptr);  // a replay still running
    ReactorScene::send(ember::ReferencePool::Spawn<ember::GameOverEvent>());
    // The values as the step runs, not as the loss was announced.
    data.CurrentDeep = c.depth;
    data.TotalPowerGenerate = c.total;
    data.DeeperLayerWhenReaction = c.deepest;
    data.TopPowerGenerateOnce = c.best;
    // 30 frames are 0.25 s, half of the 0.5 s step queued ahead, so the page has to be still
    // waiting. The 60 frames below bring the total to 0.75 s, past its end.
    s.frames(30);
    EXPECT_TRUE(text->text.empty()) << "behind the replay";
    EXPECT_EQ(page->localPosition(), ember::kOffstage);
    s.frames(60);
    EXPECT_EQ(lines(text->text), c.expected);
    EXPECT_EQ(page->localPosition(), (eng::Vec3{0, 0, 0})) << "the overlay is in view";
  }
}

// A step of the old scene that has not run yet must not run in the new one.
TEST(LosePage, RestartReloadsTheSceneAsAReplayedRunWithFreshStatistics) {
  ReactorScene s(kStep, 1, /*registered=*/true);
  RuntimeDataMgr::Instance()->TotalPowerGenerate = 500;
  RuntimeDataMgr::Instance()->CurrentDeep = 4;
  RunFlags::IsGameOver = true;
  ReactorScene::send(ember::ReferencePool::Spawn<ember::GameOverEvent>());
  s.frames(40);
  // Shared with the queued callback, which holds its own reference, so the count stays readable
  // whatever happens to the old queue.
  auto oldSteps = std::make_shared<int>(0);
  // Holds the counting step back for five seconds. Without it that step could run in the old scene
  // before the restart, and the count would say nothing about the reload.
  AnimationTimelineController::AddAnimation(5.0f, nullptr, nullptr);
  AnimationTimelineController::AddAnimation(
      0, [oldSteps] { ++*oldSteps; }, nullptr);
  // Only compared as an address later; it must not be dereferenced once the scene has been
  // reloaded.
  const auto* oldQueue = AnimationTimelineController::Instance();

  s.tapObject("BTN_Restart");
  s.frames(3);
  EXPECT_FALSE(RunFlags::IsGameOver);
  EXPECT_TRUE(RunFlags::IsReplay);
  const auto* queue = AnimationTimelineController::Instance();
  ASSERT_NE(queue, nullptr);
  EXPECT_NE(queue, oldQueue) << "the scene was reloaded";
  EXPECT_EQ(RuntimeDataMgr::Instance()->TotalPowerGenerate, 0);
  EXPECT_EQ(eng::find("LosePage")->localPosition(), ember::kOffstage) << "the new scene's overlay waits out of view";
  // 800 frames are about 6.7 s, longer than the 5 s step, so a queue that survived the reload
  // would have reached the counting step by now.
  s.frames(800);
  EXPECT_EQ(*oldSteps, 0);
  EXPECT_FALSE(s.game().logContains("no controller"));
}

// The base builds the scene first, then the member initialisers run, then the constructor body.
// That order lets window find its instance and sets flourishes to 0 before the probe can count.
// The probe's callback holds this, so the object must not be copied or moved.
struct WinScene : ReactorScene {
  WinScene() : ReactorScene(kStep) {
    // Counts the win feedback's plays (its own items run later, so a probe sequence stands in).
    auto* probe = eng::find("WinPage")->addComponent<eng::FeedbackPlayer>("Probe");
    probe->add<eng::FeedbackEvent>([this] { ++flourishes; });
    eng::find("WinPage")->getComponent<ember::WinPage>()->FBs_Win = probe;
  }
  WindowMgr& window = *WindowMgr::instance();
  int flourishes = 0;
  void win() { send(ember::ReferencePool::Spawn<ember::GameWinEvent>()); }
  void seconds(double s) { frames(static_cast<int>(std::lround(s * 120))); }
  // Taps the texts away one at a time. The limit of ten rounds ends the loop if the window never
  // closes, and the last second gives the feedback that follows the final close time to play.
  void closeAll() {
    for (int i = 0; i < 10 && (!window.contentList.empty() || eng::find("Window")); ++i) {
      seconds(0.5);
      tapObject("WindowMgr");
    }
    seconds(1);
  }
};

TEST(WinPage, TheEndingShowsTenSecondsAfterTheWinAndTheFlourishPlaysOnTheClose) {
  WinScene s;
  s.frames(2);
  s.win();
  // 9.9 s and then 0.2 s are 1188 and 1212 frames, one on each side of the 1200 that make ten
  // seconds.
  s.seconds(9.9);
  EXPECT_EQ(s.window.Content->text, "");
  s.seconds(0.2);
  EXPECT_EQ(s.window.Content->text, ember::WinPage::kTexts[0]);
  EXPECT_EQ(s.window.contentList,
            (std::vector<std::string>{std::string(ember::WinPage::kTexts[1]), std::string(ember::WinPage::kTexts[2])}));
  EXPECT_EQ(s.flourishes, 0);
  s.seconds(0.5);
  s.tapObject("WindowMgr");
  s.seconds(1);
  EXPECT_EQ(s.window.Content->text, ember::WinPage::kTexts[1]);
  s.closeAll();
  EXPECT_EQ(s.flourishes, 1);
}

TEST(WinPage, TwoWinsBeforeTheCloseGiveTheTextsTwiceAndTwoFlourishes) {
  WinScene s;
  s.frames(2);
  s.win();
  s.seconds(3);
  s.win();
  // Now 10.5 s after the first win but only 7.5 s after the second, so only the first set of texts
  // has arrived: one shown, two waiting.
  s.seconds(7.5);
  EXPECT_EQ(s.window.contentList.size(), 2u);
  s.seconds(3);
  // The second wait gave the three texts once more, behind the two still waiting.
  EXPECT_EQ(s.window.Content->text, ember::WinPage::kTexts[1]);
  // Two waiting plus three new make five; the window has moved on by one text, which leaves four.
  EXPECT_EQ(s.window.contentList.size(), 4u);
  s.closeAll();
  EXPECT_EQ(s.flourishes, 2);
}

}  // namespace
