// EndlessReactionBench: the worst reaction the data can ask for, with the reactor views listening:
// every inner pile at 2^31-1 splits in every layer up to the highest layer limit scene.json
// accepts. The whole reaction and the views' display steps come from the one tap; the display
// queue keeps at most kMaxWaitingSteps of them. Reports the tap's time, the steps left waiting,
// the heap in use after the tap and the process's peak resident memory.

#include "engine/core/Log.h"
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
#include "game/run/RuntimeDataMgr.h"
#include "game/ui/AnimationTimelineController.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <malloc.h>
#include <memory>
#include <sys/resource.h>

namespace {

constexpr std::int32_t kHugePile = std::numeric_limits<std::int32_t>::max();

double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

void SaturatedReactionAtTheHighestLayerLimit(benchmark::State& state) {
  std::size_t waiting = 0;
  std::size_t heap = 0;
  int layers = 0;
  for (auto _ : state) {
    state.PauseTiming();
    eng::Log::setEcho(false);
    ember::GameMain::IsGameOver = false;
    auto owned = std::make_unique<eng::test::Game>(eng::test::GameOptions{.step = 1.0 / 120.0});
    eng::test::Game& game = *owned;
    game.build([] { ember::BuildGameScene({.layerLimit = ember::kMaxLayerLimit}); });
    game.runFrames(2);
    ember::RunStart::StartRun(1);
    ember::LevelManager* levels = ember::Mgr::LevelManager().As<ember::LevelManager>();
    levels->EnterLevel(*levels->GetLevel("2_1_0"));
    ember::Map* map = levels->NowMap();
    for (int x = 1; x <= 5; ++x) {
      for (int y = 1; y <= 5; ++y) {
        if (!map->GetElement({x, y})) map->SetElement({x, y}, ember::Element::New());
        map->GetElement({x, y})->SetModel(kHugePile);
      }
    }
    ember::EventBus::SendMessage(ember::ReferencePool::Spawn<ember::MapInitEvent>()->Set(map));
    game.runFrames(3);
    state.ResumeTiming();

    ember::PlayerHelper::StartLink();  // the tap: the whole reaction, and every step it queues

    state.PauseTiming();
    waiting = ember::AnimationTimelineController::Instance()->WaitingCount();
    const struct mallinfo2 info = mallinfo2();
    heap = info.uordblks + info.hblkhd;
    layers = map->LayerStateCount();
    owned.reset();  // the scene's teardown is not the tap's
    state.ResumeTiming();
  }
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["layers"] = layers;
  state.counters["waiting_steps"] = static_cast<double>(waiting);
  state.counters["heap_after_tap_MB"] = megabytes(heap);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kB
}

}  // namespace

BENCHMARK(SaturatedReactionAtTheHighestLayerLimit)->Iterations(1)->Unit(benchmark::kMillisecond);
