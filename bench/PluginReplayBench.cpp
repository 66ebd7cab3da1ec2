// PluginReplayBench: the replay of a reaction whose piles saturate. On the cross level of the reference trace tables
// the row and the column through the centre hold 2^30 particles each and two doubling plugins (Plugin_NeutronExtender)
// face them, so their first firing takes the piles to 2^31 - 1 and every give-back carries about two billion particles.
// The whole game scene replays it headless, frame by frame, without drawing. Reports the frame cost (median, p99,
// worst), the replay's length in frames and the process's peak memory.

#include "bench/ReplayFrames.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/test/TestGame.h"

#include "game/content/GameScene.h"
#include "game/flow/GameMain.h"
#include "game/flow/RunStart.h"
#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/levels/LevelManager.h"
#include "game/player/PlayerHelper.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/reactor/event/LevelEvents.h"
#include "game/run/Mgr.h"
#include "game/ui/AnimationTimelineController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::int32_t kHugePile = 1 << 30;  // one doubling from the int32 ceiling
constexpr int kFrameLimit = 400000;          // a replay that never ends fails the run instead of hanging
constexpr double kStep = 1.0 / 120.0;        // the game's frame cap

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The reference trace tables (they hold the cross level) as the resource root's tables.
void UseTraceTables() {
  const auto assets = std::filesystem::temp_directory_path() / ("emberark-bench-plugins-" + std::to_string(::getpid()));
  const auto json = assets / "Config" / "Json";
  std::filesystem::create_directories(json);
  const auto tables = std::filesystem::path(EMBER_TEST_DATA_DIR) / "traces" / "tables";
  for (const auto& entry : std::filesystem::directory_iterator(tables))
    std::filesystem::copy_file(entry.path(), json / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  eng::Resources::setRoot(assets);
  eng::Resources::clearCache();
}

void SaturatedPluginReplay(benchmark::State& state) {
  UseTraceTables();
  std::vector<double> micros;
  std::int32_t biggest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    eng::test::Game game(eng::test::GameOptions{.step = kStep});
    ember::Map* map = bench_replay::EnterLevel(game, "cross");
    for (int i = 1; i <= 5; ++i) {
      map->GetElement({i, 3})->SetModel(kHugePile);
      map->GetElement({3, i})->SetModel(kHugePile);
    }
    ember::EventBus::SendMessage(ember::ReferencePool::Spawn<ember::MapInitEvent>()->Set(map));  // the views show it
    for (const ember::GridPos slot : {ember::GridPos{6, 3}, ember::GridPos{3, 6}}) {
      ember::PlayerHelper::GainPlugin("Plugin_NeutronExtender");
      ember::PlayerHelper::SetPlugin(slot, "Plugin_NeutronExtender");
    }
    game.runFrames(3);
    state.ResumeTiming();

    micros = bench_replay::TimeReplay(game, kFrameLimit);

    state.PauseTiming();
    biggest = 0;
    for (int i = 0; i < map->LayerStateCount(); ++i)
      for (const std::int32_t pile : map->LayerState(i)) biggest = std::max(biggest, pile);
    state.ResumeTiming();
  }
  state.counters["biggest_pile"] = biggest;
  state.counters["peak_rss_mb"] = peakMegabytes();
  bench_replay::ReportFrames(state, micros, kStep);
}

}  // namespace

BENCHMARK(SaturatedPluginReplay)->Iterations(1)->Unit(benchmark::kMillisecond);
