// The text and canvas showcase (`emberark shot --scene text`) rendered offscreen with the real
// fonts and compared with tests/engine/golden/text-scene.png. Antialiasing may shift a little
// between font or SDL builds, so a few pixels may differ; a missing glyph, a moved line or a lost
// panel changes thousands. EMBER_UPDATE_GOLDEN=1 rewrites the stored image instead.

#include "engine/canvas/TextScene.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/text/Fonts.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace eng {
namespace {

constexpr int kChannelSlack = 48;             // per channel, out of 255: antialiasing noise
constexpr double kMaxDifferingShare = 0.002;  // of all pixels

const std::filesystem::path kGolden = std::filesystem::path(EMBER_SOURCE_DIR) / "tests/engine/golden/text-scene.png";

struct FontsBack {
  ~FontsBack() { Fonts::reset(); }  // later tests lay out with the fixed metrics
};

std::shared_ptr<Image> loadPng(const std::filesystem::path& file) {
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba) return nullptr;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  auto image = std::make_shared<Image>(rgba->w, rgba->h, std::move(pixels));
  SDL_FreeSurface(rgba);
  return image;
}

int channelDiff(std::uint32_t a, std::uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift < 24; shift += 8)  // RGB; the frame is opaque
    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return worst;
}

TEST(TextSceneShot, MatchesTheStoredImage) {
  FontsBack restore;
  ASSERT_TRUE(installSdlFonts()) << "no CJK font: run scripts/setup (fonts-noto-cjk) or set EMBERARK_FONT";
  auto backend = std::make_unique<OffscreenBackend>();
  OffscreenBackend& offscreen = *backend;
  World world(std::move(backend), AppConfig{.frameCap = 0});
  world.batch([] { buildTextScene(); });
  App::run(world, 3);  // as `emberark shot` does by default

  if (const char* update = std::getenv("EMBER_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    offscreen.savePng(kGolden);
    GTEST_SKIP() << "rewrote " << kGolden;
  }
  const auto expected = loadPng(kGolden);
  ASSERT_TRUE(expected) << "cannot read " << kGolden << ": " << IMG_GetError();
  const auto actual = offscreen.frame();
  ASSERT_EQ(actual->width(), expected->width());
  ASSERT_EQ(actual->height(), expected->height());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < actual->pixels().size(); ++i)
    if (channelDiff(actual->pixels()[i], expected->pixels()[i]) > kChannelSlack) ++differing;
  const double share = static_cast<double>(differing) / static_cast<double>(actual->pixels().size());
  if (share > kMaxDifferingShare) {
    const auto out = std::filesystem::temp_directory_path() / "text-scene-actual.png";
    offscreen.savePng(out);
    ADD_FAILURE() << differing << " pixels differ from " << kGolden << " (" << share * 100
                  << "%); this run's picture is " << out;
  }
}

}  // namespace
}  // namespace eng
