// Text: laying out and drawing 60 lines of mixed Chinese text, as a screen full of readouts does
// each frame. Glyphs are cached after the first frame (the warm-up below); the goal is under 1 ms
// a frame for layout and draw-list building. A second case adds SDL's software rasteriser
// drawing the list (what `emberark shot` and a display-less run pay on top).

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextDrawing.h"
#include "engine/text/TextLayout.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kLines = 60;
constexpr float kLineSize = 28;  // layout pixels, the designs' small readout size

std::vector<std::string> lines() {
  std::vector<std::string> out;
  for (int i = 0; i < kLines; ++i)
    out.push_back("第" + std::to_string(i + 1) + "层：裂变 " + std::to_string(12 + i) + " 次，获能 " +
                  std::to_string(36 * (i + 1)) + "，插件激活 2/3 <color=#23DD3B>稳定</color>");
  return out;
}

// One frame: every line laid out afresh and appended to a new draw list.
eng::DrawList frame(const std::vector<std::string>& text) {
  eng::DrawList list;
  eng::DrawContext ctx(nullptr, list.size, list);
  const eng::TextStyle style{.size = kLineSize, .boxWidth = 900};
  for (int i = 0; i < kLines; ++i) {
    const eng::TextLayout layout = eng::layoutText(text[static_cast<std::size_t>(i)], style);
    const float x = i < 30 ? 20.0f : 980.0f;
    const float y = 10.0f + static_cast<float>(i % 30) * 35.0f;
    eng::drawText(layout, eng::Color{0.6f, 0.8f, 0.6f, 1}, eng::TextPlacement{.origin = {x, y}}, ctx);
  }
  return list;
}

void BM_LayoutAndDrawList60Lines(benchmark::State& state) {
  if (!eng::installSdlFonts()) {
    state.SkipWithError("no CJK font; run scripts/setup");
    return;
  }
  const auto text = lines();
  benchmark::DoNotOptimize(frame(text));  // the first frame rasterises the glyphs
  std::size_t glyphQuads = 0;
  for (auto _ : state) {
    eng::DrawList list = frame(text);
    for (const auto& c : list.commands) glyphQuads = c.vertices.size() / 4;
    benchmark::DoNotOptimize(list);
  }
  state.counters["lines"] = kLines;
  benchmark::DoNotOptimize(glyphQuads);
}
BENCHMARK(BM_LayoutAndDrawList60Lines)->Unit(benchmark::kMicrosecond);

void BM_LayoutDrawAndSoftwareRaster60Lines(benchmark::State& state) {
  if (!eng::installSdlFonts()) {
    state.SkipWithError("no CJK font; run scripts/setup");
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  {
    eng::SdlRenderer draw(renderer);
    const auto text = lines();
    draw.draw(frame(text), eng::Letterbox{});  // warm-up: glyphs and the atlas texture
    for (auto _ : state) {
      draw.draw(frame(text), eng::Letterbox{});
      SDL_RenderPresent(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_LayoutDrawAndSoftwareRaster60Lines)->Unit(benchmark::kMicrosecond);

}  // namespace
