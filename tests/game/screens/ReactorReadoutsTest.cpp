// The reactor page's readouts in the real scene: the panel's redraws during one real reaction
// (each shows the values of its own message), the particle count, the container bar and its
// reset, the end-of-reaction result, the layer counter, the travel readout and the energy bar's
// delayed draws.

#include "tests/game/screens/PanelScene.h"
#include "tests/game/screens/ReactorScene.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/text/TextRenderer.h"

#include "game/framework/EventBus.h"
#include "game/framework/Listener.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/levels/LevelManager.h"
#include "game/levels/Level_V2.h"
#include "game/player/Player.h"
#include "game/progression/Energy.h"
#include "game/progression/Energy_Overflow.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/LevelEvents.h"
#include "game/reactor/event/PluginEvents.h"
#include "game/reactor/event/ReactionEvents.h"
#include "game/run/Mgr.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/bridge/NavigationController.h"
#include "game/screens/bridge/SimUI_Button_Planet.h"
#include "game/screens/reactor/Module_DataDisplay.h"
#include "game/screens/reactor/Module_FissionDataDisplay.h"
#include "game/screens/reactor/SimUI_Element.h"
#include "game/screens/reactor/SimUI_EnergyBar.h"
#include "game/screens/story/WindowMgr.h"
#include "game/ui/SegmentStrip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using ember::EventBus;
using ember::Listener;
using ember::ReferencePool;
using views_test::ReactorScene;
using views_test::settle;
using views_test::textOf;

ember::Module_FissionDataDisplay& panel() { return *eng::findComponent<ember::Module_FissionDataDisplay>(); }
ember::SimUI_EnergyBar& energyBar() { return *eng::findComponent<ember::SimUI_EnergyBar>(); }
std::string readout() { return textOf("ReadoutPanel", "Dis"); }
std::string counter() { return textOf("LayerPanel", "Number"); }

// The number after `label` on its line of the readout, or -1 (the Lock state's "过热中" too).
int line(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return -1;
  const std::size_t from = at + label.size();
  const std::size_t to = text.find_first_of("\n/", from);
  const std::string n = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
  return n.empty() || !std::isdigit(static_cast<unsigned char>(n[0])) ? -1 : std::stoi(n);
}

int litContainerSegments() {
  return eng::find("ContainerPanel")->findChild("Segments")->getComponent<ember::SegmentStrip>()->LitCount();
}

// What the model announced, in the order it was sent: each value after each message.
struct Announced {
  std::vector<int> gained{0};  // the running sum of energy changes after the map was built
  std::vector<int> layers;
  std::vector<int> splits{0};
  Announced() {
    EventBus::AddListener<ember::EnergyChangeEvent>(Listener::Of<&Announced::OnEnergy>(this));
    EventBus::AddListener<ember::NextLayerEvent>(Listener::Of<&Announced::OnLayer>(this));
    EventBus::AddListener<ember::Evt_ReactionContextChange>(Listener::Of<&Announced::OnContext>(this));
  }
  ~Announced() {
    EventBus::RemoveListener<ember::EnergyChangeEvent>(Listener::Of<&Announced::OnEnergy>(this));
    EventBus::RemoveListener<ember::NextLayerEvent>(Listener::Of<&Announced::OnLayer>(this));
    EventBus::RemoveListener<ember::Evt_ReactionContextChange>(Listener::Of<&Announced::OnContext>(this));
  }
  void OnEnergy(ember::EnergyChangeEvent& m) { gained.push_back(gained.back() + m.changeValue); }
  void OnLayer(ember::NextLayerEvent& m) { layers.push_back(m.layerCount); }
  void OnContext(ember::Evt_ReactionContextChange& m) {
    if (m.Context && m.Context->FissionCount() != splits.back()) splits.push_back(m.Context->FissionCount());
  }
};

// Whether `shown` walks through `announced` in order (values may be skipped, never revisited).
bool followsInOrder(const std::vector<int>& shown, const std::vector<int>& announced) {
  std::size_t i = 0;
  for (int v : shown) {
    while (i < announced.size() && announced[i] != v) ++i;
    if (i == announced.size()) return false;
  }
  return true;
}

// During one real reaction every redraw shows the counters as they were when its message was
// sent: the energy gained, the splits and the layer move forward through the announced values,
// frame by frame, and end on the reaction's last ones.
TEST(ReactorReadouts, EveryRedrawOfAReplayShowsTheValuesOfItsOwnStep) {
  ReactorScene s;
  s.enter("cross");
  settle(s);
  Announced announced;
  s.react();
  ASSERT_GT(announced.layers.size(), 3u);
  ASSERT_GT(announced.gained.size(), 3u);

  std::vector<int> gained, splits, layers;
  auto record = [](std::vector<int>& seen, int v) {
    if (v >= 0 && (seen.empty() || seen.back() != v)) seen.push_back(v);
  };
  for (int frame = 0; frame < 20000 && ember::RuntimeDataMgr::Instance() && ReactorScene::waitingSteps() > 0; ++frame) {
    s.frames(1);
    const std::string text = readout();
    record(gained, line(text, "提取能量："));
    record(splits, line(text, "裂变次数："));
    record(layers, std::stoi(counter() == "∞" ? "-1" : counter()));
    // The particle line shows the balls on the board as the replay stands; a redraw runs at most
    // once a frame, so a frame that moved balls after it may differ by the balls it moved.
  }
  EXPECT_GT(gained.size(), 3u) << "the energy line moved with the replay, not in one jump";
  EXPECT_TRUE(followsInOrder(gained, announced.gained));
  EXPECT_EQ(gained.back(), announced.gained.back());
  EXPECT_GT(splits.size(), 3u) << "the split count is a snapshot of each message, not the final count";
  EXPECT_TRUE(followsInOrder(splits, announced.splits));
  EXPECT_EQ(splits.back(), announced.splits.back());
  EXPECT_TRUE(followsInOrder(layers, announced.layers));
  EXPECT_EQ(layers.back(), announced.layers.back());
}

// The particle line counts the balls the views hold when the panel redraws, not a constant 0.
TEST(ReactorReadouts, TheParticleLineCountsTheBallsOnTheBoard) {
  ReactorScene s;
  s.enter("cross");
  settle(s);
  int piles = 0;
  for (int x = 1; x <= 5; ++x)
    for (int y = 1; y <= 5; ++y) piles += std::max(0, ReactorScene::pile({x, y}));
  ASSERT_GT(piles, 0);
  EXPECT_EQ(ember::Module_FissionDataDisplay::ParticlesOnBoard(), piles);
  EXPECT_EQ(line(readout(), "场上粒子数："), piles);

  ReactorScene::view({1, 1}).AddBallFromNoWhere();
  ReactorScene::send(ReferencePool::Spawn<ember::PluginEvent>()->Set({0, 1}, "", false));  // redraws at once
  EXPECT_EQ(line(readout(), "场上粒子数："), piles + 1);
}

// The line follows the cells between redraws: a pile drawn capped counts whole, and after the
// reaction's clean-up the board reads 0 at rest.
TEST(ReactorReadouts, TheParticleLineShowsTheCellsCountsAtRestAndPastTheBallCap) {
  ReactorScene s;
  s.enter("cross");
  settle(s);
  const int before = line(readout(), "场上粒子数：");
  ReactorScene::view({1, 1}).InitElements(ReactorScene::pile({1, 1}) + 200, {1, 1});
  s.frames(1);
  EXPECT_EQ(ReactorScene::balls({1, 1}), static_cast<int>(ember::SimUI_Element::kMaxBalls));
  EXPECT_EQ(line(readout(), "场上粒子数："), before + 200) << "counted, not the balls drawn";
  ReactorScene::view({1, 1}).InitElements(ReactorScene::pile({1, 1}), {1, 1});

  s.react();
  for (int frame = 0; frame < 20000 && ReactorScene::waitingSteps() > 0; ++frame) s.frames(1);
  s.frames(3);
  int balls = 0;
  for (int x = 1; x <= 5; ++x)
    for (int y = 1; y <= 5; ++y) balls += ReactorScene::balls({x, y});
  EXPECT_EQ(balls, 0) << "the spent reactor is cleaned up";
  EXPECT_EQ(line(readout(), "场上粒子数："), 0);
}

// The container bar: filled by the particles that left the reactor, emptied once the count
// reaches or passes the container's size; a container of no size shows full after one overflow
// and never plays its full sequence.
TEST(ReactorReadouts, TheContainerBarFillsAndEmptiesAtItsSize) {
  struct Case {
    const char* name;
    std::vector<int> sizes;  // the container's size before each overflow
    std::vector<int> lit;    // segments lit after each overflow's step (of 18)
    int fulls;               // times FBs_Full played
  };
  const Case cases[] = {
      {"size 3, four overflows", {3, 3, 3, 3}, {6, 12, 18, 6}, 1},
      {"size 0: full after one overflow, no reset", {0, 0}, {18, 18}, 0},
      {"size shrinks below the count", {5, 5, 5, 2}, {4, 7, 11, 18}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReactorScene s;
    s.enter("sparse");
    settle(s);
    ember::Energy_Overflow& container = *ember::Mgr::Player().As<ember::Player>()->EnergyOverflow();
    int fulls = 0;
    panel().FBs_Full->object().addComponent<eng::FeedbackPlayer>();  // a spare player keeps nothing
    if (c.sizes[0] == 0) {                                           // before any overflow: 0 over 0 counts as empty
      panel().UpdateDisplay(0, 0, 0, ember::EEnergyContainerState::Idle, 0);
      s.frames(1);
      EXPECT_EQ(litContainerSegments(), 0);
      EXPECT_EQ(textOf("ContainerPanel", "Num"), "0");
    }
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
      container.SetThreshold(c.sizes[i]);
      ReactorScene::send(ReferencePool::Spawn<ember::ElementOverflow>()->Set({1, 1}, {0, 1}));
      s.frames(2);
      EXPECT_EQ(litContainerSegments(), c.lit[i]) << "after overflow " << i + 1;
      EXPECT_EQ(textOf("ContainerPanel", "Num"), std::to_string(c.sizes[i]));
      if (panel().FBs_Full->isPlaying()) {
        ++fulls;
        panel().FBs_Full->stop();
      }
      const eng::Vec3 scale = panel()._bar->localScale();
      EXPECT_TRUE(std::isfinite(scale.y) && scale.y >= 0 && scale.y <= 1);
    }
    EXPECT_EQ(fulls, c.fulls);
  }
}

// The end of the planet's reaction shows the energy gained in the window and raises the run's
// statistics: the total grows, the best single reaction and the deepest layer only rise.
TEST(ReactorReadouts, TheEndOfAReactionShowsTheResultAndRaisesTheStatistics) {
  ReactorScene s;
  s.enter("sparse");
  settle(s);
  ember::RuntimeDataMgr& data = *ember::RuntimeDataMgr::Instance();
  data.TotalPowerGenerate = 50;
  data.TopPowerGenerateOnce = 200;
  data.DeeperLayerWhenReaction = 9;
  const int before = panel()._addEnergy;
  ReactorScene::send(ReferencePool::Spawn<ember::EnergyChangeEvent>()->Set(120 - before, 300, 1000));
  ReactorScene::send(ReferencePool::Spawn<ember::NextLayerEvent>()->Set(7));
  ReactorScene::send(ReferencePool::Spawn<ember::HaveNoneStepRemainEvent>());
  settle(s);
  EXPECT_EQ(ember::WindowMgr::instance()->contentRecord, "反应已完成，反应炉进入冷却\n获取电力：120");
  EXPECT_EQ(data.TotalPowerGenerate, 170);
  EXPECT_EQ(data.TopPowerGenerateOnce, 200);
  EXPECT_EQ(data.DeeperLayerWhenReaction, 9);
}

TEST(ReactorReadouts, TheLockedContainerShowsOverheatedInsteadOfTheFireCount) {
  ReactorScene s;
  s.enter("cross");  // a placed plugin: the reactor stops resetting the fire count each frame
  settle(s);
  ReactorScene::send(ReferencePool::Spawn<ember::Evt_EnergyContainerActiveCountChange>()->Set(
      3, 3, ember::EEnergyContainerState::Lock));
  s.frames(2);
  EXPECT_NE(readout().find("\n插件激活次数：过热中\n"), std::string::npos) << readout();
  ReactorScene::send(ReferencePool::Spawn<ember::Evt_EnergyContainerActiveCountChange>()->Set(
      2, 3, ember::EEnergyContainerState::Idle));
  s.frames(2);
  EXPECT_NE(readout().find("\n插件激活次数：2/3\n"), std::string::npos) << readout();
}

// The counter shows a layer when its step runs; a new map shows "0" at once, also while older
// steps wait; the layer limit shows as "∞".
TEST(ReactorReadouts, TheLayerCounterFollowsItsStepsAndResetsAtOnce) {
  ReactorScene s;
  s.enter("cross");  // a placed plugin: the reactor stops resetting the fire count each frame
  settle(s);
  ReactorScene::send(ReferencePool::Spawn<ember::NextLayerEvent>()->Set(12));
  EXPECT_EQ(counter(), "0");
  settle(s);  // behind the grid's pause before the layer
  EXPECT_EQ(counter(), "12");

  ReactorScene::send(ReferencePool::Spawn<ember::NextLayerEvent>()->Set(13));
  ReactorScene::send(ReferencePool::Spawn<ember::MapInitEvent>()->Set(&ReactorScene::map()));
  EXPECT_EQ(counter(), "0") << "at once, with the layer's step still waiting";
  settle(s);
  EXPECT_EQ(counter(), "13");

  ReactorScene::send(ReferencePool::Spawn<ember::NextLayerEvent>()->Set(ember::RuntimeDataMgr::Instance()->MAX_LAYER));
  settle(s);
  EXPECT_EQ(counter(), "∞");
}

TEST(ReactorReadouts, TheTravelReadoutShowsTheFirstCardsCostOnlyWhenTheBridgeOffersOne) {
  ReactorScene s;
  s.enter("sparse");
  settle(s);
  EXPECT_EQ(eng::find("TravelReadout")->getComponent<eng::TextRenderer>()->text, "");
  auto* card = eng::createObject("Card")->addComponent<ember::SimUI_Button_Planet>();
  for (const auto& level : ember::Mgr::LevelManager().As<ember::LevelManager>()->Levels())
    if (level->Cost() == 40) card->BingLevel = level;
  ASSERT_TRUE(card->BingLevel);
  ember::NavigationController::Instance()->Cards.assign(1, card);  // the bridge's one slot
  s.frames(3);
  const int energy = ember::Mgr::Player().As<ember::Player>()->Energy()->Value();
  EXPECT_EQ(eng::find("TravelReadout")->getComponent<eng::TextRenderer>()->text,
            "跃迁所需能量：40\n当前能量：" + std::to_string(energy));
}

// --- the energy bar

struct BarScene : ReactorScene {
  BarScene() {
    enter("sparse");
    settle(*this);
    frames(200);  // the delayed draws of the level's entry are done
  }
  static float ratio() {  // where the mask stands between the marks
    const auto& bar = energyBar();
    const float length = eng::distance(bar.FullPoint->position(), bar.ZeroPoint->position());
    return eng::distance(bar.Mask->position(), bar.ZeroPoint->position()) / length;
  }
  static std::string number() { return textOf("EnergyBar", "Num"); }
  static void change(int value, int max) {
    ReactorScene::send(ReferencePool::Spawn<ember::EnergyChangeEvent>()->Set(value - energyBar().value, value, max));
  }
  void seconds(double t) { frames(static_cast<int>(std::lround(t * 120))); }
};

// A rise is drawn 1.5 s after its step, a fall or no change the frame after its step.
TEST(EnergyBar, RisesAreDrawnLateAndFallsAtOnce) {
  BarScene s;
  energyBar().value = 100;
  BarScene::change(250, 500);
  s.seconds(1.4);
  EXPECT_NE(BarScene::number(), "250");
  s.seconds(0.2);
  EXPECT_EQ(BarScene::number(), "250");
  EXPECT_NEAR(BarScene::ratio(), 0.5f, 1e-4f);
  EXPECT_EQ(eng::find("EnergyBar")->findChild("Segments")->getComponent<ember::SegmentStrip>()->LitCount(), 13)
      << "of 27: the segments whose middle the mask covers";
  EXPECT_TRUE(energyBar().FBs_OnChange->isPlaying());

  BarScene::change(250, 500);  // no change: drawn as a fall
  s.frames(3);
  EXPECT_TRUE(energyBar().FBs_OnChange->isPlaying());
  BarScene::change(100, 500);
  s.frames(3);
  EXPECT_EQ(BarScene::number(), "100");
  EXPECT_NEAR(BarScene::ratio(), 0.2f, 1e-4f);
}

// A rise followed within 1.5 s by a fall: the fall is drawn first and the older rise is then
// skipped, so the bar ends on the newest energy.
TEST(EnergyBar, ALateRiseNeverOverwritesANewerFall) {
  BarScene s;
  energyBar().value = 100;
  BarScene::change(400, 500);
  s.seconds(0.5);
  BarScene::change(50, 500);
  s.frames(3);
  EXPECT_EQ(BarScene::number(), "50");
  s.seconds(2);
  EXPECT_EQ(BarScene::number(), "50");
  EXPECT_NEAR(BarScene::ratio(), 0.1f, 1e-4f);
}

// The ship's energy is given without a message and the first level's entry is the first change:
// within the run's first quarter second the bar shows that energy, never a starting 100 for 1.5 s.
TEST(EnergyBar, TheRunsFirstFramesShowTheShipsEnergy) {
  ReactorScene s;
  const ember::Energy* energy = ember::Mgr::Player().As<ember::Player>()->Energy();
  s.frames(30);  // a quarter second, far short of a rise's 1.5 s
  EXPECT_EQ(textOf("EnergyBar", "Num"), std::to_string(energy->Value()));
  const auto& bar = energyBar();
  const float length = eng::distance(bar.FullPoint->position(), bar.ZeroPoint->position());
  EXPECT_NEAR(eng::distance(bar.Mask->position(), bar.ZeroPoint->position()) / length,
              static_cast<float>(energy->Value()) / static_cast<float>(energy->MaxValue()), 1e-4f);
  s.enter("sparse");
  settle(s);
  EXPECT_EQ(textOf("EnergyBar", "Num"), std::to_string(energy->Value()));
}

TEST(EnergyBar, ABarOfNoCapacityShowsEmpty) {
  BarScene s;
  BarScene::change(0, 0);
  s.frames(3);
  EXPECT_EQ(BarScene::number(), "0");
  const eng::Vec3 mask = energyBar().Mask->position();
  EXPECT_TRUE(std::isfinite(mask.x) && std::isfinite(mask.y));
  EXPECT_EQ(mask, energyBar().ZeroPoint->position());
}

}  // namespace
