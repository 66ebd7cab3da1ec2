// ReplayBench: a long chain reaction (hundreds of layers) computed by the model and replayed by
// the reactor views in the real game scene, headless, frame by frame, without drawing. Reports
// the cost of one frame (model + views) at the median, p99 and worst, and the replay's length.

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/test/TestGame.h"

#include "game/content/GameScene.h"
#include "game/flow/GameMain.h"
#include "game/flow/RunStart.h"
#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/LevelEvents.h"
#include "game/levels/LevelManager.h"
#include "game/progression/PlayerHelper.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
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

bool replaying() {
  return ember::AnimationTimelineController::Instance()->WaitingCount() > 0 ||
         ember::AnimationTimelineController::GetIsAnimationRunning();
}

void LongReactionReplay(benchmark::State& state) {
  std::vector<double> micros;
  int layers = 0;
  std::size_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    eng::Log::setEcho(false);
    ember::GameMain::IsGameOver = false;
    eng::test::Game game(eng::test::GameOptions{.step = kStep});
    game.build([] { ember::BuildGameScene({}); });  // the shipped tables under assets/Config/Json
    game.runFrames(2);
    ember::RunStart::StartRun(1);
    ember::LevelManager* levels = ember::Mgr::LevelManager();
    levels->EnterLevel(*levels->GetLevel("2_1_0"));  // the teaching planet: its pulse emitter starts the chain
    ember::Map* map = levels->NowMap();
    map->GetElement({3, 3})->SetModel(kCentrePile);
    ember::EventBus::SendMessage(ember::ReferencePool::Spawn<ember::MapInitEvent>()->Set(map));  // the views show it
    game.runFrames(3);
    micros.clear();
    state.ResumeTiming();

    // The frame of the tap: the whole reaction is computed and every view queues its steps.
    auto t0 = std::chrono::steady_clock::now();
    ember::PlayerHelper::StartLink();
    game.runFrame();
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    while (replaying() && micros.size() < kFrameLimit) {
      t0 = std::chrono::steady_clock::now();
      game.runFrame();
      micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }

    state.PauseTiming();
    layers = levels->NowMap()->LayerStateCount();
    frames = micros.size();
    state.ResumeTiming();
  }
  std::vector<double> sorted = micros;
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double q) {
    return sorted.empty()
               ? 0.0
               : sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * static_cast<double>(sorted.size())))];
  };
  state.counters["layers"] = layers;
  state.counters["replay_frames"] = static_cast<double>(frames);
  state.counters["replay_seconds"] = static_cast<double>(frames) * kStep;
  state.counters["frame_p50_us"] = at(0.50);
  state.counters["frame_p99_us"] = at(0.99);
  state.counters["frame_max_us"] = sorted.empty() ? 0.0 : sorted.back();
}

}  // namespace

BENCHMARK(LongReactionReplay)->Iterations(3)->Unit(benchmark::kMillisecond);
