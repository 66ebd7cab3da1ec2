// WholeRunBench: a whole run played headless, the scenario tests' road (tests/game/scenario/
// RunSteps.h) over their scene: consent, menu with the tutorial on and its story, plugin room (a
// plugin dragged onto a slot), reaction, bridge and travel with the speed-up, lab (a node
// bought), more planets, and a fare too dear: the loss and its lose page. Every touch goes through
// the headless backend; nothing is drawn.
//
// Counters (goals in brackets):
// - BM_WholeRun: frame_p50_us, frame_p99_us (< 1 ms), frame_max_us over every frame of the run, from
//   the end of the frame's time phase to the end of its draw phase (which draws nothing headless),
//   so the driver's own work between frames is left out; run_frames; peak_rss_mb (< 150 MB), the
//   benchmark process's ru_maxrss after the runs, the benchmark library included.
// - BM_ColdStartInProcess: from nothing to the end of the first frame in this process, headless:
//   a new world, the game scene registered and loaded over the shipped assets (the seven tables
//   read and checked, the scene's objects and templates built) and its first frame (< 300 ms).
//   first_ms is the first of these in the process; the later ones find code and files warm.
// - BM_ColdStartProcess: the whole `emberark shot --frames 1 --size 320x180` process (exec, fonts,
//   the assets' check, the scene, one frame drawn in software into a small picture, its PNG, exit),
//   as wall time, process_cpu_ms and process_peak_rss_mb from the kernel's accounting. An upper
//   bound of a start: it also draws and writes a file.
// One frame of the busiest page drawn in software is RenderBench's. Run by hand:
// build/bench/WholeRunBench (never a timed test).

#include "tests/game/scenario/RunSteps.h"

#include "engine/core/Log.h"
#include "engine/core/Phase.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/test/TestGame.h"

#include "game/content/GameScene.h"
#include "game/flow/GameMain.h"
#include "game/framework/ConfigMgr.h"
#include "game/platform/PrivacyPanel.h"
#include "game/player/PlayerHelper.h"
#include "game/run/RAM.h"
#include "game/run/RunFlags.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using ember::RAM;
using run_test::Player;
using views_test::ReactorScene;

constexpr int kPlanets = 4;  // travels before the fare too dear

struct RunScene : run_test::FirstStart, ReactorScene {
  RunScene()
      : ReactorScene(1.0 / 120.0, 7, /*registered=*/true, /*mainMenu=*/true, ember::EPlatform::Default,
                     /*firstStart=*/true) {}
  Player player{*this};
};

// Frame costs in microseconds, gathered by the world's phase hooks.
struct FrameTimes {
  std::vector<double> micros;
  Clock::time_point began;

  void attach(eng::World& world) {
    world.addPhaseHook(eng::Phase::Time, [this] { began = Clock::now(); });
    world.addPhaseHook(eng::Phase::Draw, [this] {
      micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
    });
  }
};

void require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(what);
}

// The scenario's road from the consent to the lose page.
void playToALoss(RunScene& s) {
  Player& p = s.player;
  auto* consent = eng::findComponent<ember::PrivacyPanel>();
  require(consent != nullptr, "no consent panel");
  run_test::agreeToThePolicy(p, *consent);
  views_test::useShippedTables();
  run_test::startTheRun(p);
  p.read();
  for (int planet = 0; planet < kPlanets; ++planet) {
    run_test::placeAPlugin(p);  // none once the ship's plugins are all placed
    p.tab(RAM::ENGINEROOMPAGE);
    p.read();
    run_test::react(p);
    if (planet == 1) {
      p.tab(RAM::LABPAGE);
      p.read();
      ember::PlayerHelper::AddEnergy(1000);
      if (ember::SimUI_TechTreeNode* node = run_test::nodeForSale()) run_test::buy(p, *node);
    }
    p.tab(RAM::NAVIGATIONPAGE);
    p.read();
    require(run_test::travel(p).target != nullptr, "no planet card");
    p.read();
  }
  p.tab(RAM::ENGINEROOMPAGE);
  p.read();
  run_test::react(p);
  p.tab(RAM::NAVIGATIONPAGE);
  p.read();
  require(run_test::travelOneShort(p).has_value(), "no planet card");
  require(ember::RunFlags::IsGameOver, "the run was not lost");
  s.frames(120);  // the lose page comes in
}

double at(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * static_cast<double>(sorted.size())))];
}

double peakRssMb(const rusage& usage) { return static_cast<double>(usage.ru_maxrss) / 1024.0; }  // kB on Linux

void BM_WholeRun(benchmark::State& state) {
  std::vector<double> all;
  std::size_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FrameTimes times;
    {
      RunScene s;
      times.attach(s.game().world());
      state.ResumeTiming();
      try {
        playToALoss(s);
      } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        break;
      }
      state.PauseTiming();
    }
    frames = times.micros.size();
    all.insert(all.end(), times.micros.begin(), times.micros.end());
    state.ResumeTiming();
  }
  std::sort(all.begin(), all.end());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["run_frames"] = static_cast<double>(frames);
  state.counters["frame_p50_us"] = at(all, 0.50);
  state.counters["frame_p99_us"] = at(all, 0.99);
  state.counters["frame_max_us"] = all.empty() ? 0.0 : all.back();
  state.counters["peak_rss_mb"] = peakRssMb(usage);
}
BENCHMARK(BM_WholeRun)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ColdStartInProcess(benchmark::State& state) {
  eng::Log::setEcho(false);
  eng::installSdlImageLoader();  // as the game's own start does before any scene
  const std::filesystem::path oldRoot = eng::Resources::root();
  double firstMs = -1;
  for (auto _ : state) {
    state.PauseTiming();
    ember::GameMain::IsGameOver = false;
    ember::GameMain::IsReplay = false;
    state.ResumeTiming();
    const Clock::time_point began = Clock::now();
    {
      eng::test::Game game(eng::test::GameOptions{.step = 1.0 / 120.0});
      eng::Resources::setRoot(EMBER_SOURCE_DIR "/assets");
      eng::Resources::clearCache();
      ember::RegisterGameScene();
      game.loadScene(ember::kGameSceneIndex);
      game.runFrame();
      state.PauseTiming();  // the world's teardown is not the start's
      if (firstMs < 0) firstMs = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
      if (!eng::findComponent<ember::PrivacyPanel>() || !eng::find("BTN_Start") ||
          !ember::ConfigMgr::Instance()->Tables() ||
          ember::ConfigMgr::Instance()->Tables()->TbChapter().DataList().empty()) {
        state.SkipWithError("the first frame does not show the consent over the menu");
        break;
      }
    }
    state.ResumeTiming();
  }
  eng::Resources::setRoot(oldRoot);
  eng::Resources::clearCache();
  state.counters["first_ms"] = firstMs;  // the first start of this process, the others warm
}
BENCHMARK(BM_ColdStartInProcess)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_ColdStartProcess(benchmark::State& state) {
  const std::string out =
      (std::filesystem::temp_directory_path() / ("emberark-start-bench-" + std::to_string(::getpid()) + ".png"))
          .string();
  double cpuSeconds = 0;
  double peakMb = 0;
  for (auto _ : state) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {EMBERARK_PATH, "shot", "--frames", "1", "--size", "320x180", "--out", out.c_str(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, EMBERARK_PATH, &files, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
      state.SkipWithError("cannot start emberark");
      break;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("emberark shot failed");
      break;
    }
    const auto seconds = [](const timeval& t) {
      return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    cpuSeconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
    peakMb = std::max(peakMb, peakRssMb(usage));
  }
  std::error_code ec;
  std::filesystem::remove(out, ec);
  state.counters["process_cpu_ms"] = benchmark::Counter(1e3 * cpuSeconds, benchmark::Counter::kAvgIterations);
  state.counters["process_peak_rss_mb"] = peakMb;
}
BENCHMARK(BM_ColdStartProcess)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
