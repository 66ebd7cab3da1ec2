// Render benchmark: one offscreen frame at 1920x1080 with SDL's software renderer, holding 25
// cell frames, 300 glowing particles, 40 line icons and the scan-line post pass; and a frame of
// the game's reactor page whole (tabs, grid and balls, readouts, energy bar, bottom panel, scan
// lines) during a reaction's replay and at rest after it, and each of the other pages at rest, to
// see which is the busiest. Goal: under 8 ms a frame. Run by hand:
// build/RenderBench (never a timed test).

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/PrimitivesScene.h"
#include "engine/sdl/OffscreenBackend.h"

#include "game/content/GameScene.h"
#include "game/flow/GameMain.h"
#include "game/flow/RunStart.h"
#include "game/levels/LevelManager.h"
#include "game/player/PlayerHelper.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/screens/pages/SimUI_Button_TopRoomSelector.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr eng::PrimitivesSceneOptions kLoad{.cells = 25, .particles = 300, .icons = 40, .postPass = true};

std::unique_ptr<eng::World> makeWorld() {
  eng::Log::setEcho(false);
  eng::Resources::setRoot(EMBER_SOURCE_DIR "/assets");
  auto world = std::make_unique<eng::World>(std::make_unique<eng::OffscreenBackend>(), eng::AppConfig{.frameCap = 0});
  world->batch([] { eng::buildPrimitivesScene(kLoad); });
  world->runFrame();  // first frame: start hooks, textures made
  return world;
}

// The whole frame: every phase, the draw list, the software rasteriser.
void BM_OffscreenFrame(benchmark::State& state) {
  auto world = makeWorld();
  for (auto _ : state) world->runFrame();
  state.SetLabel("25 cells, 300 particles, 40 icons, post pass, 1920x1080 software");
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

// Only gathering and tessellating the draw list, to see how the frame splits.
void BM_BuildDrawList(benchmark::State& state) {
  auto world = makeWorld();
  for (auto _ : state) benchmark::DoNotOptimize(eng::buildDrawList(*world, {1920, 1080}));
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

// The game scene with the teaching planet "2_1_0" entered and the page selected through its tab.
std::unique_ptr<eng::World> makeGamePage(std::string_view page) {
  eng::Log::setEcho(false);
  eng::Resources::setRoot(EMBER_SOURCE_DIR "/assets");
  eng::Prefs::keepInMemory(true);  // no file left behind
  ember::GameMain::IsGameOver = false;
  auto world = std::make_unique<eng::World>(std::make_unique<eng::OffscreenBackend>(), eng::AppConfig{.frameCap = 0});
  world->batch([] { ember::BuildGameScene(ember::LoadGameSceneSettings()); });
  world->runFrame();
  world->runFrame();
  ember::RunStart::StartRun(1);
  ember::LevelManager* levels = ember::Mgr::LevelManager().As<ember::LevelManager>();
  levels->EnterLevel(*levels->GetLevel("2_1_0"));
  for (int i = 0; i < 3; ++i) world->runFrame();
  auto* tab = ember::SimUI_Button_TopRoomSelector::Of(page);
  if (!tab) throw std::logic_error("the game scene has no page tab for " + std::string(page));
  tab->OnSelect();
  return world;
}

// The reactor page with the planet's reaction started, `replayFrames` frames into the replay.
std::unique_ptr<eng::World> makeReactorPage(int replayFrames) {
  auto world = makeGamePage(ember::RAM::ENGINEROOMPAGE);
  ember::PlayerHelper::StartLink();
  for (int i = 0; i < replayFrames; ++i) world->runFrame();
  return world;
}

// Every iteration is the next frame of the replay: balls fly, numbers and bars change.
void BM_ReactorPageReplayFrame(benchmark::State& state) {
  auto world = makeReactorPage(60);
  for (auto _ : state) world->runFrame();
  state.SetLabel("reactor page during a replay, 1920x1080 software");
}
BENCHMARK(BM_ReactorPageReplayFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_ReactorPageAtRestFrame(benchmark::State& state) {
  auto world = makeReactorPage(3000);  // the replay and the clean-up are over
  for (auto _ : state) world->runFrame();
  state.SetLabel("reactor page at rest after a reaction, 1920x1080 software");
}
// A fixed count of iterations runs the function once: the library would otherwise call it again to
// choose a count, each call playing the whole replay before its first timed frame.
BENCHMARK(BM_ReactorPageAtRestFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The other pages at rest, once their page change has played out: the bridge with its planet card,
// the plugin room with the inventory and the edge slots, the lab with the ship's tech tree.
constexpr std::string_view kRestPages[] = {ember::RAM::NAVIGATIONPAGE, ember::RAM::ENGINEERROOMPAGE,
                                           ember::RAM::LABPAGE};

void BM_PageAtRestFrame(benchmark::State& state) {
  const std::string_view page = kRestPages[state.range(0)];
  auto world = makeGamePage(page);
  for (int i = 0; i < 600; ++i) world->runFrame();
  for (auto _ : state) world->runFrame();
  state.SetLabel(std::string(page) + " page at rest, 1920x1080 software");
}
BENCHMARK(BM_PageAtRestFrame)
    ->DenseRange(0, 2)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);  // set up once, as above

}  // namespace
