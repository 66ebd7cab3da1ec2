// ReplayFrames: what the replay benchmarks share: enter a level in the game scene, time the tap frame (the
// reaction is computed and the views queue their steps) and then every frame until the display-step queue is idle, and
// report the frame costs as counters.
#pragma once

#include "engine/core/Log.h"
#include "engine/test/TestGame.h"

#include "game/content/GameScene.h"
#include "game/flow/GameMain.h"
#include "game/flow/RunStart.h"
#include "game/levels/LevelManager.h"
#include "game/player/PlayerHelper.h"
#include "game/reactor/Map.h"
#include "game/run/Mgr.h"
#include "game/ui/AnimationTimelineController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace bench_replay {

// The game scene over the tables under the resource root, a run begun and a level entered; its map.
inline ember::Map* EnterLevel(eng::test::Game& game, const char* levelId) {
  eng::Log::setEcho(false);
  ember::GameMain::IsGameOver = false;
  game.build([] { ember::BuildGameScene({}); });
  game.runFrames(2);
  ember::RunStart::StartRun(1);
  ember::LevelManager* levels = ember::Mgr::LevelManager().As<ember::LevelManager>();
  levels->EnterLevel(*levels->GetLevel(levelId));
  return levels->NowMap();
}

// Microseconds per frame, the tap's first; stops after frameLimit frames.
inline std::vector<double> TimeReplay(eng::test::Game& game, std::size_t frameLimit) {
  using Clock = std::chrono::steady_clock;
  auto replaying = [] {
    return ember::AnimationTimelineController::Instance()->WaitingCount() > 0 ||
           ember::AnimationTimelineController::GetIsAnimationRunning();
  };
  std::vector<double> micros;
  auto t0 = Clock::now();
  ember::PlayerHelper::StartLink();
  game.runFrame();
  micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  while (replaying() && micros.size() < frameLimit) {
    t0 = Clock::now();
    game.runFrame();
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  return micros;
}

// replay_frames, replay_seconds and the frame cost at the median, p99 and worst.
inline void ReportFrames(benchmark::State& state, std::vector<double> micros, double step) {
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) {
    return micros.empty()
               ? 0.0
               : micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * static_cast<double>(micros.size())))];
  };
  state.counters["replay_frames"] = static_cast<double>(micros.size());
  state.counters["replay_seconds"] = static_cast<double>(micros.size()) * step;
  state.counters["frame_p50_us"] = at(0.50);
  state.counters["frame_p99_us"] = at(0.99);
  state.counters["frame_max_us"] = micros.empty() ? 0.0 : micros.back();
}

}  // namespace bench_replay
