// Chain reaction, the model alone: the level "cross" of the reference trace tables with four
// Plugin_NeutronExtender on (3,6), (3,0), (0,2), (6,4) after unlocking "charge" and "tank"
// (456 layers, 1,241 splits, about 15,600 messages). The board is put back between reactions
// outside the timed part. BM_SaturatedPiles fills every pile with N particles, so that every pile
// splits in every layer, and runs as many layers: its time must not depend on N (up to 2^31-1).
// BM_CrossReactionHeard adds one listener per message class, as the reactor screens are: the bus
// then pools every message instead of dropping it. Heap allocations per warm reaction are counted.

#include "bench/AllocationCounter.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/test/TestGame.h"

#include "game/content/GameScene.h"
#include "game/flow/RunStart.h"
#include "game/framework/EventBus.h"
#include "game/levels/LevelManager.h"
#include "game/levels/Level_V2.h"
#include "game/player/Player.h"
#include "game/player/PlayerHelper.h"
#include "game/progression/Energy.h"
#include "game/progression/Energy_Overflow.h"
#include "game/progression/TechTreeHelper.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/event/GameMessages.h"
#include "game/run/Mgr.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <tuple>
#include <vector>

using bench::g_allocations;

namespace {
using namespace ember;

constexpr int kLayersOfCross = 456;  // layers of the reference reaction; the saturated case runs as many

// The reference board, entered once; Reset puts piles, container and energy back.
class CrossBoard {
 public:
  CrossBoard() {
    // GameMain reads "Config/Json" under the resource root: a private root with the reference tables.
    const std::filesystem::path tables = m_assets / "Config" / "Json";
    std::filesystem::create_directories(tables);
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(EMBER_TEST_DATA_DIR) / "traces" / "tables"))
      std::filesystem::copy_file(file.path(), tables / file.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    eng::Resources::setRoot(m_assets);
    GameSceneSettings settings;
    settings.layerLimit = kLayersOfCross;
    m_game.build([&settings] { BuildGameModel(settings); });  // the model alone: no views
    m_game.runFrame();
    RunStart::StartRun(1);
    TechTreeHelper::UnlockNode("charge", false);
    TechTreeHelper::UnlockNode("tank", false);
    LevelManager* levels = Mgr::LevelManager().As<LevelManager>();
    levels->EnterLevel(*levels->GetLevel("cross"));
    for (GridPos slot : {GridPos{3, 6}, GridPos{3, 0}, GridPos{0, 2}, GridPos{6, 4}}) {
      PlayerHelper::GainPlugin("Plugin_NeutronExtender");
      PlayerHelper::SetPlugin(slot, "Plugin_NeutronExtender");
    }
    m_game.runFrames(3);  // the map starts and sets the container's threshold
    Map& m = map();
    for (int x = 0; x < m.Width(); ++x)
      for (int y = 0; y < m.Height(); ++y)
        if (const Element* e = m.GetElement({x, y})) m_piles.push_back({{x, y}, e->Value()});
    m_energy = Mgr::Player().As<Player>()->Energy()->Value();
    eng::Log::setRecording(false);  // the test harness keeps a log history; the game does not
  }
  ~CrossBoard() {
    std::error_code ec;
    std::filesystem::remove_all(m_assets, ec);
  }
  CrossBoard(const CrossBoard&) = delete;
  CrossBoard& operator=(const CrossBoard&) = delete;

  Map& map() { return *Mgr::LevelManager().As<LevelManager>()->NowMap(); }

  // saturation 0: the reference piles; otherwise every pile holds that many.
  void Reset(std::int32_t saturation) {
    Map& m = map();
    for (const Pile& p : m_piles) m.GetElement(p.pos)->SetModel(saturation > 0 ? saturation : p.value);
    Energy_Overflow* container = Mgr::Player().As<Player>()->EnergyOverflow();
    container->SetValue(0);
    container->SetActiveCount(0);
    container->SetState(EEnergyContainerState::Idle);
    container->SetThreshold(m.StartCost());
    Energy* energy = Mgr::Player().As<Player>()->Energy();
    energy->SetEnergyChange(static_cast<std::int64_t>(m_energy) - energy->Value());
  }

 private:
  struct Pile {
    GridPos pos;
    std::int32_t value;
  };
  std::filesystem::path m_assets = std::filesystem::temp_directory_path() / "emberark-reaction-bench";
  eng::test::Game m_game;
  std::vector<Pile> m_piles;
  std::int32_t m_energy = 0;
};

// Stands for the reactor screens, which hear every message of a reaction.
struct ScreensStandIn {
  void Hear(IEventMessage&) {}
};

template <class... Ts>
void listenToAll(ScreensStandIn& screens, std::tuple<Ts...>*) {
  (EventBus::AddListener<Ts>(Listener::Of<&ScreensStandIn::Hear>(&screens)), ...);
}

void runReactions(benchmark::State& state, std::int32_t saturation, bool heard) {
  CrossBoard board;
  ScreensStandIn screens;
  if (heard) listenToAll(screens, static_cast<AllGameMessages*>(nullptr));
  board.Reset(saturation);
  board.map().StartClick_V2({});  // warms the pools: the count below is of warm reactions
  long allocations = 0;
  int layers = 0;
  for (auto _ : state) {
    state.PauseTiming();
    board.Reset(saturation);
    const long before = g_allocations.load(std::memory_order_relaxed);
    state.ResumeTiming();
    board.map().StartClick_V2({});
    state.PauseTiming();
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    layers = board.map().CurIterCount();
    state.ResumeTiming();
  }
  state.counters["layers"] = layers;
  state.counters["allocs/reaction"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["s/layer"] = benchmark::Counter(
      static_cast<double>(layers), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CrossReaction(benchmark::State& state) { runReactions(state, 0, false); }
void BM_CrossReactionHeard(benchmark::State& state) { runReactions(state, 0, true); }
void BM_SaturatedPiles(benchmark::State& state) {
  runReactions(state, static_cast<std::int32_t>(state.range(0)), false);
}

BENCHMARK(BM_CrossReaction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrossReactionHeard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaturatedPiles)->Arg(1 << 10)->Arg(1 << 20)->Arg(2147483647)->Unit(benchmark::kMicrosecond);

}  // namespace
