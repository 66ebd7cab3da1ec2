// The real font: metrics scaled from the reference size, glyphs rasterised once per pixel size,
// atlas pages that stay the same image until a new glyph arrives, and the font lookup rules.

#include "engine/core/Log.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlFontLookup.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/test/ScopedState.h"
#include "engine/test/TestGame.h"
#include "engine/text/Fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace eng {
namespace {

bool covered(const Image& page, IntRect r) {
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      if (page.pixel(x, y) >> 24) return true;
  return false;
}

struct RealFont : testing::Test {
  void SetUp() override {
    ASSERT_TRUE(installSdlFonts()) << "no CJK font: run scripts/setup (fonts-noto-cjk) or set EMBERARK_FONT";
    font = dynamic_cast<SdlFont*>(Fonts::glyphs());
    ASSERT_NE(font, nullptr);
  }
  void TearDown() override { Fonts::reset(); }  // other tests lay out with the fixed metrics
  SdlFont* font = nullptr;
};

TEST_F(RealFont, MetricsScaleWithTheSize) {
  EXPECT_NEAR(font->advance(U'衡', 40, false), 40, 0.2);  // a CJK character is one em
  EXPECT_NEAR(font->advance(U'衡', 80, false), 2 * font->advance(U'衡', 40, false), 1e-4);
  EXPECT_LT(font->advance(U'1', 40, false), font->advance(U'衡', 40, false));
  EXPECT_GT(font->lineHeight(40), 40);
  EXPECT_GT(font->ascent(40), 0);
  EXPECT_LT(font->ascent(40), font->lineHeight(40));
  EXPECT_EQ(font->kerning(U'衡', U'烬', 40, false), 0);  // CJK is set solid
}

TEST_F(RealFont, LatinPairsKernAsShaped) {
  EXPECT_LT(font->kerning(U'T', U'o', 100, false), -2);  // shaped by HarfBuzz from the font's own pairs
  EXPECT_EQ(font->kerning(U'1', U'1', 100, false), 0);
  EXPECT_NEAR(font->kerning(U'T', U'o', 50, false), font->kerning(U'T', U'o', 100, false) / 2, 1e-4);
}

TEST_F(RealFont, GlyphsAreRasterisedOncePerPixelSize) {
  const GlyphBitmap small = font->glyph(U'衡', 36, false);
  const GlyphBitmap large = font->glyph(U'衡', 180, false);
  ASSERT_GE(small.page, 0);
  ASSERT_GE(large.page, 0);
  EXPECT_NEAR(static_cast<double>(large.rect.h) / small.rect.h, 5.0, 0.4);  // drawn at its size, not scaled
  const std::size_t count = font->glyphCount();
  const GlyphBitmap again = font->glyph(U'衡', 36, false);
  EXPECT_EQ(again.rect, small.rect);
  EXPECT_EQ(font->glyphCount(), count);
  EXPECT_NE(font->glyph(U'衡', 36, true).rect, small.rect);  // bold is its own glyph
  EXPECT_EQ(font->glyph(U' ', 36, false).page, -1);          // white space draws nothing
}

// A page is one image that grows: a text drawn earlier in the frame keeps pointing at it, and
// the renderer uploads it again only when its version moved, that is when a glyph was added.
TEST_F(RealFont, PageVersionMovesOnlyWhenAGlyphWasAdded) {
  const GlyphBitmap first = font->glyph(U'者', 40, false);
  const auto page = font->page(0);
  const std::uint64_t version = page->version();
  font->glyph(U'者', 40, false);
  EXPECT_EQ(font->page(0), page);
  EXPECT_EQ(page->version(), version);  // nothing new: the texture is kept
  const GlyphBitmap fresh = font->glyph(U'舰', 41, false);
  ASSERT_EQ(fresh.page, 0);
  EXPECT_EQ(font->page(0), page);
  EXPECT_GT(page->version(), version);
  EXPECT_TRUE(covered(*page, fresh.rect));
  EXPECT_TRUE(covered(*page, first.rect));  // the earlier glyph is still where it was
  EXPECT_EQ(font->page(font->pageCount()), nullptr);
}

TEST_F(RealFont, FullAtlasStartsAfreshAndKeepsWorking) {
  // Glyphs near the largest size take half a page each: 16 pages hold about 32 of them.
  const std::uint64_t before = font->generation();
  GlyphBitmap last;
  for (char32_t c = U'一'; font->generation() == before && c < U'一' + 200; ++c) last = font->glyph(c, 500, false);
  ASSERT_EQ(font->generation(), before + 1);
  EXPECT_EQ(font->pageCount(), 1);
  EXPECT_EQ(last.page, 0);
  EXPECT_TRUE(covered(*font->page(0), last.rect));
}

TEST(SdlFontLookup, ParsesFileAndFace) {
  struct Case {
    const char* spec;
    std::optional<FontFace> face;
  };
  const Case cases[] = {
      {"", std::nullopt},
      {"/fonts/NotoSansCJK-Regular.ttc:2", FontFace{"/fonts/NotoSansCJK-Regular.ttc", 2}},
      {"/fonts/Plain.otf", FontFace{"/fonts/Plain.otf", 0}},
      {"/fonts/odd:name.ttf", FontFace{"/fonts/odd:name.ttf", 0}},  // not digits after the colon
      {"/fonts/trailing:", FontFace{"/fonts/trailing:", 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spec);
    EXPECT_EQ(parseFontFace(c.spec), c.face);
  }
}

// A file that is not a font, for the broken-override case.
std::filesystem::path notAFont(const test::Game& game) {
  std::filesystem::create_directories(game.dataFolder());
  const auto file = game.dataFolder() / "broken.ttf";
  std::ofstream(file) << "not a font";
  return file;
}

TEST(SdlFontLookup, BadOverrideFallsBackToTheSystemFontWithAWarning) {
  test::Game game;
  for (const std::string& bad : {std::string("/nonexistent/font.ttf"), notAFont(game).string()}) {
    SCOPED_TRACE(bad);
    Fonts::reset();
    game.clearLog();
    EXPECT_TRUE(installSdlFonts(FontSettings{.regular = bad})) << "no CJK font: run scripts/setup";
    EXPECT_NE(dynamic_cast<SdlFont*>(Fonts::glyphs()), nullptr);
    EXPECT_TRUE(game.logContains(bad));
    EXPECT_TRUE(game.logContains("system's CJK font"));
  }
  Fonts::reset();
}

std::filesystem::path fifo(const test::Game& game) {
  std::filesystem::create_directories(game.dataFolder());
  const auto file = game.dataFolder() / "font.fifo";
  std::filesystem::remove(file);
  EXPECT_EQ(::mkfifo(file.c_str(), 0600), 0);
  return file;
}

TEST(SdlFontLookup, AFifoIsRefusedAtOnceAndABrokenBoldAloneKeepsTheRegularFont) {
  test::Game game;
  const auto system = matchFont(kRegularFontPattern);
  ASSERT_TRUE(system) << "no CJK font: run scripts/setup";
  const std::string pipe = fifo(game).string();
  const std::string regular = system->file.string() + ":" + std::to_string(system->index);
  struct Case {
    const char* name;
    FontSettings settings;
    bool systemFontAvailable;
    const char* logged;
  };
  const std::vector<Case> cases = {
      // Opening a FIFO for reading would wait for a writer for ever.
      {"a FIFO as the regular font", {.regular = pipe}, true, "not a regular file"},
      {"a FIFO as the bold font, no system font",
       {.regular = regular, .bold = pipe},
       false,
       "bold text uses the regular font"},
      {"a folder as the bold font, no system font",
       {.regular = regular, .bold = game.dataFolder().string()},
       false,
       "bold text uses the regular font"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fonts::reset();
    game.clearLog();
    const bool installed = [&] {
      test::ScopedEnv env;
      if (!c.systemFontAvailable) env.set("PATH", "/nonexistent");  // no fc-match
      return installSdlFonts(c.settings);
    }();
    EXPECT_TRUE(installed);
    EXPECT_NE(dynamic_cast<SdlFont*>(Fonts::glyphs()), nullptr);
    EXPECT_TRUE(game.logContains(c.logged));
  }
  Fonts::reset();
}

TEST(SdlFontLookup, WithoutAnyUsableFontTheFixedMetricsStay) {
  test::Game game;
  Fonts::reset();
  const bool installedOne = [] {
    test::ScopedEnv env;
    env.set("PATH", "/nonexistent");  // no fc-match: no system font either
    return installSdlFonts(FontSettings{.regular = "/nonexistent/font.ttf"});
  }();
  EXPECT_FALSE(installedOne);
  EXPECT_EQ(Fonts::glyphs(), nullptr);
  EXPECT_TRUE(game.logContains("/nonexistent/font.ttf"));
  EXPECT_TRUE(game.logContains("EMBERARK_FONT"));
}

}  // namespace
}  // namespace eng
