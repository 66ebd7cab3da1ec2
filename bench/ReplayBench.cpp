// ReplayBench: a long chain reaction (hundreds of layers) computed by the model and replayed by
// the reactor views in the real game scene, headless, frame by frame, without drawing. Reports
// the cost of one frame (model + views) at the median, p99 and worst, and the replay's length.

#include "bench/ReplayFrames.h"

#include "engine/core/Log.h"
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
#include <vector>

namespace {

constexpr int kCentrePile = 1600;      // splits once a layer: about 400 layers before it calms
constexpr int kFrameLimit = 200000;    // a replay that never ends fails the run instead of hanging
constexpr double kStep = 1.0 / 120.0;  // the game's frame cap

void LongReactionReplay(benchmark::State& state) {
  std::vector<double> micros;
  int layers = 0;
  for (auto _ : state) {
    state.PauseTiming();
    eng::test::Game game(eng::test::GameOptions{.step = kStep});
    ember::Map* map = bench_replay::EnterLevel(
        game, "2_1_0");  // the teaching planet (shipped tables): its pulse emitter starts the chain
    map->GetElement({3, 3})->SetModel(kCentrePile);
    ember::EventBus::SendMessage(ember::ReferencePool::Spawn<ember::MapInitEvent>()->Set(map));  // the views show it
    game.runFrames(3);
    state.ResumeTiming();

    micros = bench_replay::TimeReplay(game, kFrameLimit);

    state.PauseTiming();
    layers = map->LayerStateCount();
    state.ResumeTiming();
  }
  state.counters["layers"] = layers;
  bench_replay::ReportFrames(state, micros, kStep);
}

}  // namespace

BENCHMARK(LongReactionReplay)->Iterations(3)->Unit(benchmark::kMillisecond);
