// The primitives scene shot offscreen and compared with the stored image
// tests/engine/golden/primitives.png, within a tolerance for small rasteriser differences.
// Regenerate after an intended change to the look (then look at the new image before committing):
//   EMBER_UPDATE_GOLDEN=1 build/tests/engine_tests --gtest_filter='PrimitivesShot.*'
// (`emberark shot --scene primitives --frames 3 --out FILE.png` draws the same picture.)

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/PrimitivesScene.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/sdl/SdlImageLoader.h"
#include "engine/test/ScopedState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr double kMaxMeanDifference = 1.0;  // of 255, averaged over every channel of every pixel
constexpr int kMaxPixelDifference = 64;     // of 255, the worst single channel anywhere
constexpr int kFrames = 3;

struct Difference {
  double mean = 0;
  int max = 0;
  int maxX = 0, maxY = 0;
};

Difference compare(const Image& a, const Image& b) {
  Difference d;
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const std::uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
      for (int shift : {0, 8, 16}) {  // R, G, B; both are opaque
        const int diff = std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
        sum += diff;
        if (diff > d.max) d = {d.mean, diff, x, y};
      }
    }
  d.mean = sum / (3.0 * a.width() * a.height());
  return d;
}

TEST(PrimitivesShot, MatchesTheStoredImage) {
  const fs::path golden = fs::path(EMBER_SOURCE_DIR) / "tests/engine/golden/primitives.png";
  const fs::path actual = fs::temp_directory_path() / ("primitives-actual-" + std::to_string(::getpid()) + ".png");
  const test::ScopedResourceRoot scopedRoot(fs::path(EMBER_SOURCE_DIR) / "assets");
  Log::setEcho(false);

  auto backend = std::make_unique<OffscreenBackend>();
  OffscreenBackend& offscreen = *backend;
  {
    World world(std::move(backend), AppConfig{.frameCap = 0});
    world.batch([] { buildPrimitivesScene(); });
    App::run(world, kFrames);
    offscreen.savePng(actual);
    if (const char* update = std::getenv("EMBER_UPDATE_GOLDEN"); update && *update) {
      offscreen.savePng(golden);
      Log::setEcho(true);
      GTEST_SKIP() << "stored a new reference image at " << golden;
    }
  }
  Log::setEcho(true);

  SdlImageLoader loader;
  auto want = loader.load(golden);
  auto got = loader.load(actual);
  ASSERT_TRUE(want) << "no stored image at " << golden << "; make one with EMBER_UPDATE_GOLDEN=1";
  ASSERT_TRUE(got);
  ASSERT_EQ(got->width(), 1920);
  ASSERT_EQ(got->height(), 1080);
  ASSERT_EQ(want->width(), got->width());
  ASSERT_EQ(want->height(), got->height());
  const Difference d = compare(*want, *got);
  EXPECT_LE(d.mean, kMaxMeanDifference) << "this run's picture: " << actual;
  EXPECT_LE(d.max, kMaxPixelDifference) << "worst at " << d.maxX << "," << d.maxY << "; this run's picture: " << actual;
}

}  // namespace
}  // namespace eng
