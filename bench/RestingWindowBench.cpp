// Resting window benchmark: the game in a real SDL window (the display in DISPLAY, Xvfb or a
// desktop; the renderer SDL picks, software GL under Xvfb), on a page where nothing moves for
// 10 s, and during a reaction's replay. Reports the process's CPU seconds per wall second (every
// thread, the GL driver's too), frames updated and frames presented per second. Goal at rest:
// under 0.05 of a core with every frame still updated; the replay at the 120 fps cap. Run by hand:
// DISPLAY=:N build/bench/RestingWindowBench (never a timed test); skipped without a display.

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlBackend.h"

#include "app/SceneOptions.h"
#include "game/run/RuntimeDataMgr.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sys/resource.h>

namespace {

constexpr double kSettleSeconds = 3;  // the menu's and the page's own entrances play out first
constexpr double kRestSeconds = 10;

double cpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
         static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Window {
  eng::SdlBackend* backend = nullptr;
  std::unique_ptr<eng::World> world;
};

// Null without a display (the benchmark is then skipped).
std::unique_ptr<Window> open(const app::SceneOptions& options) {
  eng::Log::setEcho(false);
  eng::Resources::setRoot(EMBER_SOURCE_DIR "/assets");
  auto w = std::make_unique<Window>();
  try {
    auto backend = std::make_unique<eng::SdlBackend>(eng::SdlWindowOptions{.width = 1280, .height = 720});
    w->backend = backend.get();
    w->world = std::make_unique<eng::World>(std::move(backend), eng::AppConfig{.frameCap = 120});
  } catch (const eng::NoDisplayError&) {
    return nullptr;
  }
  app::setUpScene(*w->world, options, /*privateData=*/true);
  return w;
}

struct Counts {
  double cpu = 0;
  double wall = 0;
  std::uint64_t updated = 0;
  std::uint64_t presented = 0;
};

// Runs frames while keepGoing() says so, for at most `seconds`, counting from now.
template <class F>
Counts run(Window& w, double seconds, F keepGoing) {
  const double cpu0 = cpuSeconds(), wall0 = wallSeconds();
  const std::uint64_t shown0 = w.backend->presentedFrames();
  Counts c;
  while (wallSeconds() - wall0 < seconds && keepGoing()) {
    w.world->runFrame();
    ++c.updated;
  }
  c.cpu = cpuSeconds() - cpu0;
  c.wall = wallSeconds() - wall0;
  c.presented = w.backend->presentedFrames() - shown0;
  return c;
}

void report(benchmark::State& state, const Counts& c) {
  state.counters["cpu_per_wall"] = c.cpu / c.wall;
  state.counters["updated_fps"] = static_cast<double>(c.updated) / c.wall;
  state.counters["presented_fps"] = static_cast<double>(c.presented) / c.wall;
}

void rest(benchmark::State& state, const app::SceneOptions& options) {
  auto w = open(options);
  if (!w) {
    state.SkipWithError("no display (set DISPLAY, e.g. to an Xvfb server)");
    return;
  }
  run(*w, kSettleSeconds, [] { return true; });
  Counts c;
  for (auto _ : state) c = run(*w, kRestSeconds, [] { return true; });
  report(state, c);
}

void BM_MenuAtRest(benchmark::State& state) { rest(state, {.agreed = true}); }
BENCHMARK(BM_MenuAtRest)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_ReactorPageAtRest(benchmark::State& state) {
  rest(state, {.level = "2_2_0", .page = "ENGINEROOM", .agreed = true});
}
BENCHMARK(BM_ReactorPageAtRest)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// From the tap to the replay's end (at most 10 s): every frame moves, so every frame is shown.
void BM_Replay(benchmark::State& state) {
  auto w = open({.level = "2_1_0", .react = true, .page = "ENGINEROOM", .agreed = true});
  if (!w) {
    state.SkipWithError("no display (set DISPLAY, e.g. to an Xvfb server)");
    return;
  }
  auto replaying = [] {
    const ember::RuntimeDataMgr* data = ember::RuntimeDataMgr::Instance();
    return data && data->IsLinkRunning;
  };
  run(*w, kSettleSeconds, [&] { return !replaying(); });  // the reaction starts in the first frames
  Counts c;
  for (auto _ : state) c = run(*w, kRestSeconds, replaying);
  report(state, c);
}
BENCHMARK(BM_Replay)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
