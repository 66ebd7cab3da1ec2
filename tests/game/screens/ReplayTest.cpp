// A reaction replayed by the reactor views: the balls follow the model layer by layer, the cell
// views' steps (split flash, activation, flights, clean-up) and the balls' come-in on a page entry.

#include "tests/game/screens/PanelScene.h"
#include "tests/game/screens/ReactorScene.h"

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/ParticleEffect.h"

#include "game/content/ReactorViewTemplates.h"
#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/levels/LevelManager.h"
#include "game/player/PlayerHelper.h"
#include "game/reactor/Map.h"
#include "game/reactor/event/PluginEvents.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/screens/reactor/ElementBall.h"
#include "game/screens/reactor/GridManager.h"
#include "game/screens/reactor/SimUI_Element.h"
#include "game/ui/AnimationTimelineController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using ember::AnimationTimelineController;
using ember::EventBus;
using ember::GridPos;
using ember::Listener;
using ember::ReferencePool;
using views_test::ReactorScene;
using views_test::settle;

using Counts = std::vector<int>;  // [(x - 1) * 5 + (y - 1)] over the inner cells

Counts BallCounts() {
  Counts c;
  for (int x = 1; x <= 5; ++x)
    for (int y = 1; y <= 5; ++y) c.push_back(ReactorScene::balls({x, y}));
  return c;
}

Counts PileCounts(std::span<const std::int32_t> snapshot, int height) {
  Counts c;
  for (int x = 1; x <= 5; ++x)
    for (int y = 1; y <= 5; ++y)
      c.push_back(
          snapshot[static_cast<std::size_t>(x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(y)]);
  return c;
}

// Queues a step at every layer start and at the reaction's end that reads the views' balls: when
// it begins, every step of the messages before it has begun.
struct LayerProbe final : eng::Component {
  static constexpr std::string_view kTypeName = "LayerProbe";
  std::vector<Counts> seen;
  void OnNextLayer(ember::NextLayerEvent&) { Queue(); }
  void OnEndLink(ember::EndLinkEvent&) { Queue(); }
  void Queue() {
    eng::Ref<LayerProbe> self = this;
    AnimationTimelineController::AddAnimation(
        0,
        [self] {
          if (self) self->seen.push_back(BallCounts());
        },
        nullptr);
  }

 protected:
  void onStart() override {
    EventBus::AddListener<ember::NextLayerEvent>(Listener::Of<&LayerProbe::OnNextLayer>(this));
    EventBus::AddListener<ember::EndLinkEvent>(Listener::Of<&LayerProbe::OnEndLink>(this));
  }
  void onDestroy() override {
    EventBus::RemoveListener<ember::NextLayerEvent>(Listener::Of<&LayerProbe::OnNextLayer>(this));
    EventBus::RemoveListener<ember::EndLinkEvent>(Listener::Of<&LayerProbe::OnEndLink>(this));
  }
};

struct ReplayScene : ReactorScene {
  LayerProbe* probe = nullptr;
  ReplayScene() {
    game().build([&] {
      eng::Object* o = eng::createObject("TestViews");
      probe = o->addComponent<LayerProbe>();
    });
    frames(1);
  }
  void runUntilIdle(int limit = 20000) {
    for (int i = 0; i < limit && (waitingSteps() > 0 || AnimationTimelineController::GetIsAnimationRunning()); ++i)
      frames(1);
  }
};

TEST(Replay, BallsMatchThePilesAtTheEndOfEveryLayer) {
  struct Case {
    const char* level;
    std::vector<GridPos> emitters;  // Plugin_NeutronEmitter placed on these slots
  };
  const Case cases[] = {
      {"cross", {}},  // its teaching emitter on (0, 3)
      {"rich", {{0, 2}, {3, 6}, {6, 4}, {2, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ReplayScene s;
    s.enter(c.level);
    s.frames(3);
    for (GridPos slot : c.emitters) {
      ember::PlayerHelper::GainPlugin("Plugin_NeutronEmitter");
      ember::PlayerHelper::SetPlugin(slot, "Plugin_NeutronEmitter");
    }
    s.frames(3);
    s.react();
    ember::Map& map = ReactorScene::map();
    const int layers = map.LayerStateCount();
    ASSERT_GE(layers, 2);
    s.runUntilIdle();

    ASSERT_EQ(s.probe->seen.size(), static_cast<std::size_t>(layers + 1));
    for (int k = 0; k < layers; ++k) {
      SCOPED_TRACE("start of layer " + std::to_string(k));
      EXPECT_EQ(s.probe->seen[static_cast<std::size_t>(k)], PileCounts(map.LayerState(k), map.Height()));
    }
    Counts final;
    for (int x = 1; x <= 5; ++x)
      for (int y = 1; y <= 5; ++y) final.push_back(ReactorScene::pile({x, y}));
    EXPECT_EQ(s.probe->seen.back(), final);
  }
}

TEST(Replay, AfterTheLastReactionEveryViewEmptiesOnlyAfterAllPausesInReverseCreationOrder) {
  ReplayScene s;
  s.enter("cross");
  s.frames(3);
  s.react();  // the level's one reaction: HaveNoneStepRemainEvent follows it
  s.frames(1);
  std::vector<GridPos> emptied;
  std::vector<bool> wasEmpty(25, false);
  for (int frame = 0; frame < 20000 && emptied.size() < 25; ++frame) {
    s.frames(1);
    for (int x = 1; x <= 5; ++x)
      for (int y = 1; y <= 5; ++y) {
        const std::size_t i = static_cast<std::size_t>(x - 1) * 5 + static_cast<std::size_t>(y - 1);
        if (wasEmpty[i] || ReactorScene::balls({x, y}) > 0 || ReactorScene::pile({x, y}) == 0) continue;
        wasEmpty[i] = true;
        emptied.push_back({x, y});
      }
  }
  // The grid made its views x outer, y inner; the newest listener queues first.
  std::vector<GridPos> expected;
  for (int x = 5; x >= 1; --x)
    for (int y = 5; y >= 1; --y)
      if (ReactorScene::pile({x, y}) > 0) expected.push_back({x, y});
  EXPECT_EQ(emptied, expected);
}

TEST(Replay, CleanUpStepsComeAfterAllTwentyFivePauses) {
  ReactorScene s(0.01);
  s.enter("cross");
  s.frames(3);
  const std::uint64_t sent = eng::Time::frameCount();
  ReactorScene::send(ReferencePool::Spawn<ember::HaveNoneStepRemainEvent>());
  std::uint64_t firstEmpty = 0;
  GridPos first{};
  for (int i = 0; i < 400 && !firstEmpty; ++i) {
    s.frames(1);
    for (int x = 1; x <= 5; ++x)
      for (int y = 1; y <= 5; ++y)
        if (!firstEmpty && ReactorScene::pile({x, y}) > 0 && ReactorScene::balls({x, y}) == 0) {
          firstEmpty = eng::Time::frameCount();
          first = {x, y};
        }
  }
  // 25 pauses of 0.03 s at 0.01 s a frame, each at least 3 frames, before any clean-up step.
  EXPECT_GE(firstEmpty - sent, 25u * 3u);
  EXPECT_EQ(first, (GridPos{5, 4}));  // the newest view with balls ("cross": (5, 5) holds none)
}

TEST(Replay, AMoveStepFliesTheOldestBallToTheTargetOrOutOfTheReactor) {
  ReactorScene s;
  s.enter("sparse");  // (2, 4) holds 5, (3, 4)... see the trace's layout
  settle(s);          // the panels queue their steps of the level's entry too
  ember::SimUI_Element& from = ReactorScene::view({2, 4});
  const eng::Ref<eng::Object> oldest = from.Balls.front();

  ReactorScene::send(ReferencePool::Spawn<ember::FissionElementMoveEvent>()->Set({2, 4}, {0, 4}));
  s.frames(1);
  EXPECT_EQ(ReactorScene::balls({2, 4}), 4);
  ASSERT_TRUE(oldest);
  auto* ball = oldest->getComponent<ember::ElementBall>();
  EXPECT_EQ(ball->CurrentIndexPos, (GridPos{0, 4}));
  EXPECT_TRUE(ball->FBs_Fade->isPlaying());  // it fades while it flies out
  s.frames(120);
  EXPECT_FALSE(oldest);  // faded balls are taken away

  const eng::Ref<eng::Object> next = from.Balls.front();
  ReactorScene::send(ReferencePool::Spawn<ember::FissionElementMoveEvent>()->Set({2, 4}, {2, 1}));
  s.frames(1);
  EXPECT_EQ(ReactorScene::balls({2, 4}), 3);
  EXPECT_EQ(ReactorScene::view({2, 1}).Balls.back(), next);
  EXPECT_EQ(next->parent(), &ReactorScene::view({2, 1}).object());
  EXPECT_TRUE(ReactorScene::view({2, 4}).FBs_Normal->isPlaying());  // 3 left: the normal look
  s.frames(120);                                                    // a quarter second a cell: the flight is over
  const eng::Vec3 centre = ReactorScene::grid().GetIndexToWorldPos({2, 1});
  EXPECT_LE(eng::distance(next->position(), centre), ember::RAM::RANDOMRADIUS + 1e-4f);
}

// Once the level is left there is no current map: the grid decides where a step's ball goes.
TEST(Replay, AMoveStepAfterTheLevelWasLeftStillHandsTheBallToTheTargetView) {
  ReactorScene s;
  s.enter("sparse");
  settle(s);
  ember::Mgr::LevelManager().As<ember::LevelManager>()->ExitLevel();
  s.frames(1);
  ASSERT_EQ(ember::Mgr::LevelManager().As<ember::LevelManager>()->NowMap(), nullptr);
  const eng::Ref<eng::Object> ball = ReactorScene::view({2, 4}).Balls.front();
  ReactorScene::send(ReferencePool::Spawn<ember::FissionElementMoveEvent>()->Set({2, 4}, {2, 3}));
  s.frames(1);
  EXPECT_EQ(ReactorScene::balls({2, 4}), 4);
  EXPECT_EQ(ReactorScene::view({2, 3}).Balls.back(), ball);
  ReactorScene::send(ReferencePool::Spawn<ember::FissionElementMoveEvent>()->Set({2, 4}, {0, 4}));
  s.frames(120);
  EXPECT_EQ(ReactorScene::balls({2, 4}), 3);  // an edge cell still takes the ball out
}

TEST(Replay, AMoveStepFromAnEmptyViewMovesNothingAndStillPlaysTheNormalLook) {
  ReactorScene s;
  s.enter("sparse");
  settle(s);
  ASSERT_EQ(ReactorScene::balls({2, 1}), 0);
  ReactorScene::send(ReferencePool::Spawn<ember::FissionElementMoveEvent>()->Set({2, 1}, {3, 1}));
  s.frames(1);
  EXPECT_EQ(ReactorScene::balls({3, 1}), ReactorScene::pile({3, 1}));
  EXPECT_TRUE(ReactorScene::view({2, 1}).FBs_Normal->isPlaying());
}

TEST(Replay, AFusionReportQueuesOneStepAndAnActivationForAPileOfFour) {
  struct Case {
    int value;
    std::size_t steps;
    bool red;
  };
  const Case cases[] = {{3, 1, false}, {4, 2, true}, {9, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("value " + std::to_string(c.value));
    ReactorScene s;
    s.enter("sparse");
    s.frames(3);
    const std::size_t before = ReactorScene::waitingSteps();
    const ember::FusionInfo infos[] = {{{2, 4}, c.value}, {{5, 5}, 7}};
    ReactorScene::send(ReferencePool::Spawn<ember::ElementFusionResultEvent>()->Set(infos));
    EXPECT_EQ(ReactorScene::waitingSteps() - before, c.steps + 2);  // (5, 5) adds its own two
    s.frames(30);
    for (const auto& ball : ReactorScene::view({2, 4}).Balls) {
      const eng::Color look = ball->getComponent<eng::ParticleEffect>()->startColor;
      EXPECT_NEAR(look.r, c.red ? eng::Palette::warning.r : eng::Palette::bright.r, 1e-3f);
    }
    const eng::Color frame =
        ReactorScene::view({2, 4}).object().findChild("Kuang")->getComponent<eng::FrameRenderer>()->lineColor;
    EXPECT_NEAR(frame.r, c.red ? eng::Palette::warning.r : eng::Palette::dim.r, 1e-3f);
  }
}

TEST(Replay, ASplitFlashesOnlyTheSplittingCell) {
  ReactorScene s;
  s.enter("sparse");
  settle(s);
  ReactorScene::send(ReferencePool::Spawn<ember::ElementFissionEvent>()->Set({2, 4}));
  s.frames(1);
  EXPECT_TRUE(ReactorScene::view({2, 4}).FBs_Fission->isPlaying());
  EXPECT_FALSE(ReactorScene::view({2, 3}).FBs_Fission->isPlaying());
}

TEST(Replay, ABallComesInOnlyWhenTheFirstPageChangeItHearsIsTheReactorOrThePluginRoom) {
  struct Case {
    std::vector<std::string_view> pages;
    bool comesIn;
  };
  const Case cases[] = {
      {{ember::RAM::ENGINEROOMPAGE}, true},
      {{ember::RAM::ENGINEERROOMPAGE, ember::RAM::LABPAGE}, true},
      {{ember::RAM::LABPAGE, ember::RAM::ENGINEROOMPAGE}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pages.front()));
    ReactorScene s;
    s.enter("sparse");
    s.frames(3);
    const eng::Ref<eng::Object> ball = ReactorScene::view({2, 4}).Balls.front();
    const std::size_t before = ReactorScene::waitingSteps();
    ReactorScene::send(ReferencePool::Spawn<ember::Evt_EnterPage>()->Set(c.pages[0]));
    // Every ball of the map (24 of them) queues its own come-in step.
    EXPECT_EQ(ReactorScene::waitingSteps() - before, c.comesIn ? 24u : 0u);
    EXPECT_EQ(ball->localScale().x, c.comesIn ? 0.0f : 1.0f);  // hidden until its step
    for (std::size_t i = 1; i < c.pages.size(); ++i)
      ReactorScene::send(ReferencePool::Spawn<ember::Evt_EnterPage>()->Set(c.pages[i]));
    EXPECT_EQ(ReactorScene::waitingSteps() - before, c.comesIn ? 24u : 0u);  // later changes do nothing
    s.frames(90);
    EXPECT_EQ(ball->localScale().x, 1.0f);
  }
}

// Nothing in the game calls it: the come-in from the sky plays at once, with no display step.
TEST(Replay, TheComeInFromTheSkyPlaysAtOnceWithoutAStep) {
  ReactorScene s;
  s.enter("sparse");
  s.frames(3);
  auto* ball = ReactorScene::view({2, 4}).Balls.front()->getComponent<ember::ElementBall>();
  ASSERT_NE(ball, nullptr);
  const std::size_t before = ReactorScene::waitingSteps();
  ball->Pub_InFromSky();
  EXPECT_TRUE(ball->FBs_In->isPlaying());
  EXPECT_EQ(ReactorScene::waitingSteps(), before);
}

}  // namespace
