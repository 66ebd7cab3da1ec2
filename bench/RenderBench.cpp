// Render benchmark: one offscreen frame at 1920x1080 with SDL's software renderer, holding 25
// cell frames, 300 glowing particles, 40 line icons and the scan-line post pass. Goal: under
// 8 ms a frame. Run by hand: build/RenderBench (never a timed test).

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/PrimitivesScene.h"
#include "engine/sdl/OffscreenBackend.h"

#include <benchmark/benchmark.h>

#include <memory>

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

}  // namespace
