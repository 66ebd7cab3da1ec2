// The offscreen picture at other screen shapes: the layout drawn as at 1920x1080, moved into the
// letterbox, and the bands around it in the camera's background colour, whatever is drawn beyond
// the layout's edge.

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/PrimitivesScene.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/test/ScopedState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace eng {
namespace {

constexpr int kSameColour = 8;  // of 255, the worst channel
// The software rasteriser's edges move with the position: a few hundred edge pixels differ when
// the whole picture is moved by 240 pixels; one pixel off would be some 40000.
constexpr int kMaxStrayPixels = 1920 * 1080 / 2000;

std::shared_ptr<Image> shoot(Vec2 surface) {
  auto backend = std::make_unique<OffscreenBackend>(Vec2{1920, 1080}, 1.0 / 120, surface);
  OffscreenBackend& offscreen = *backend;
  World world(std::move(backend), AppConfig{.frameCap = 0});
  world.batch([] {
    buildPrimitivesScene();
    // A frame past every edge of the layout (about 100 pixels a unit): its outline lies where the
    // bands are, so it must show in none of the pictures.
    auto* overhang = createObject("Overhang")->addComponent<FrameRenderer>();
    overhang->size = {21.0f, 12.4f};
    overhang->lineWidth = 0.3f;
  });
  App::run(world, 3);
  return offscreen.frame();
}

int channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

int worstChannelDifference(std::uint32_t a, std::uint32_t b) {
  int worst = 0;
  for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(channel(a, shift) - channel(b, shift)));
  return worst;
}

TEST(LetterboxShot, LayoutDrawnTheSameInsideAndBandsInTheBackgroundColour) {
  const test::ScopedResourceRoot scopedRoot(std::filesystem::path(EMBER_SOURCE_DIR) / "assets");
  Log::setEcho(false);
  const auto plain = shoot({1920, 1080});
  struct Case {
    const char* what;
    Vec2 surface;
    int offsetX, offsetY;
  };
  const Case cases[] = {
      {"2400x1080 phone: bands left and right", {2400, 1080}, 240, 0},
      {"1920x1440: bands above and below", {1920, 1440}, 0, 180},
  };
  const Color bg = Palette::background;
  const std::uint32_t bgPixel = static_cast<std::uint32_t>(std::lround(bg.r * 255)) |
                                static_cast<std::uint32_t>(std::lround(bg.g * 255)) << 8 |
                                static_cast<std::uint32_t>(std::lround(bg.b * 255)) << 16;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto boxed = shoot(c.surface);
    if (boxed->width() != static_cast<int>(c.surface.x) || boxed->height() != static_cast<int>(c.surface.y)) {
      ADD_FAILURE() << "a " << boxed->width() << "x" << boxed->height() << " picture";
      continue;
    }
    int bandFaults = 0, strayPixels = 0;
    for (int y = 0; y < boxed->height(); ++y)
      for (int x = 0; x < boxed->width(); ++x) {
        const int lx = x - c.offsetX, ly = y - c.offsetY;
        const std::uint32_t p = boxed->pixel(x, y);
        if (lx < 0 || ly < 0 || lx >= 1920 || ly >= 1080)
          bandFaults += worstChannelDifference(p, bgPixel) > 1;
        else
          strayPixels += worstChannelDifference(p, plain->pixel(lx, ly)) > kSameColour;
      }
    EXPECT_EQ(bandFaults, 0) << "band pixels not in the background colour";
    EXPECT_LE(strayPixels, kMaxStrayPixels) << "layout pixels unlike the 1920x1080 picture's";
  }
  Log::setEcho(true);
}

}  // namespace
}  // namespace eng
