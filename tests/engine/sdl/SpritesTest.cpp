// Sprite loading by path (PNG and SVG through SDL_image), folders, and atlases with a JSON sheet.
// Each test writes its own small assets root in a temporary folder.

#include "engine/core/Resources.h"
#include "engine/render/AssetFormatError.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Sprites.h"
#include "engine/sdl/SdlImageLoader.h"
#include "engine/test/ScopedState.h"
#include "engine/test/TestGame.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace eng {
namespace {

namespace fs = std::filesystem;

// Runs sprite and atlas loading against real files: each test writes images and sheets under its
// own root, then loads them back by a root-relative path without extension. SetUp installs the SDL
// image loader and points the resource root at that folder before the test body runs, and TearDown
// takes both away again. The sprite and atlas caches are reached through static calls, not held by
// the fixture, so they are cleared on both sides of a test. Absent files are expected to give
// null, while a malformed atlas sheet is expected to throw.
class SpritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_loader.emplace(std::make_shared<SdlImageLoader>());
    // The test name in the folder name keeps the tests of one run out of each other's files.
    m_root = fs::temp_directory_path() /
             ("emberark-sprites-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that stopped before TearDown can leave a folder of the same name. Removing a path that
    // does not exist is not an error.
    fs::remove_all(m_root);
    fs::create_directories(m_root / "Image/UI");
    m_scopedRoot.emplace(m_root);
    // Cleared once the new root is in place, so nothing loaded under an earlier root can answer
    // for a path in this one.
    Sprites::clearCache();
    SpriteAtlas::clearCache();
  }
  void TearDown() override {
    // Teardown runs in reverse: cached objects go while the root and loader are still installed,
    // and the files go last, when the scoped root no longer points at them.
    Sprites::clearCache();
    SpriteAtlas::clearCache();
    m_scopedRoot.reset();
    m_loader.reset();
    fs::remove_all(m_root);
  }
  // A w x h PNG, every pixel the given RGBA.
  void writePng(const std::string& path, int w, int h, SDL_Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // SDL_MapRGBA packs the colour for this surface's own format, and a null rectangle fills the
    // whole surface.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    // IMG_SavePNG creates no folders, and tests use ones SetUp did not make, such as
    // Image/Plugins.
    fs::create_directories((m_root / path).parent_path());
    ASSERT_EQ(IMG_SavePNG(s, (m_root / path).string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }
  void writeText(const std::string& path, const std::string& text) {
    fs::create_directories((m_root / path).parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a test loads the file.
    std::ofstream(m_root / path) << text;
  }

  test::Game game;  // records the log
  fs::path m_root;
  // Optional because the guards start in SetUp, after m_root is known, and end at a chosen point
  // in TearDown.
  std::optional<test::ScopedImageLoader> m_loader;
  std::optional<test::ScopedResourceRoot> m_scopedRoot;
};

TEST_F(SpritesTest, PngAndSvgLoadByPathWithoutExtension) {
  writePng("Image/UI/UI_Plugin.png", 40, 20, {255, 0, 0, 255});
  writeText("Image/UI/Icon.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='16'><rect x='0' y='0' width='32' height='16' "
            "fill='#00ff00'/></svg>");
  auto png = Sprites::load("Image/UI/UI_Plugin");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->name(), "UI_Plugin");
  // The 40-pixel width gives 40 / 100 = 0.4.
  EXPECT_FLOAT_EQ(png->size().x, 0.4f);  // 100 pixels a unit
  EXPECT_EQ(png->image()->pixel(5, 5), Image::pack(255, 0, 0, 255));
  auto svg = Sprites::load("Image/UI/Icon");
  ASSERT_TRUE(svg);
  EXPECT_EQ(svg->image()->width(), 32);
  EXPECT_EQ(svg->image()->height(), 16);
  // The mask drops the top byte, which holds alpha, so only the colour is compared; the expected
  // value is packed with alpha 0 to match.
  EXPECT_EQ(svg->image()->pixel(16, 8) & 0x00FFFFFFu, Image::pack(0, 255, 0, 0));
  EXPECT_EQ(Sprites::load("Image/UI/UI_Plugin"), png);  // cached: the same sprite
}

TEST_F(SpritesTest, MissingIsNullQuietlyAndBrokenIsNullWithALogLine) {
  // The file is found by its extension but its contents cannot be decoded, which is the case that
  // must log.
  writeText("Image/UI/Broken.png", "not a png at all");
  EXPECT_EQ(Sprites::load("Image/UI/Nothing"), nullptr);
  EXPECT_FALSE(game.logContains("Nothing"));
  EXPECT_EQ(Sprites::load("Image/UI/Broken"), nullptr);
  EXPECT_TRUE(game.logContains("Broken.png\" does not decode"));
  // A path that climbs out of the root gives null as well.
  EXPECT_EQ(Sprites::load("../outside"), nullptr);
}

TEST_F(SpritesTest, LoadAllGivesTheFolderSortedByName) {
  // Written out of order, so creation order alone would not give the expected list.
  writePng("Image/Plugins/P3.png", 4, 4, {1, 2, 3, 255});
  writePng("Image/Plugins/P1.png", 4, 4, {1, 2, 3, 255});
  writePng("Image/Plugins/P2.png", 4, 4, {1, 2, 3, 255});
  writeText("Image/Plugins/readme.txt", "not a sprite");
  std::vector<std::string> names;
  for (const auto& s : Sprites::loadAll("Image/Plugins")) names.push_back(s->name());
  EXPECT_EQ(names, (std::vector<std::string>{"P1", "P2", "P3"}));
  EXPECT_TRUE(Sprites::loadAll("Image/None").empty());
  EXPECT_TRUE(Sprites::loadAll("../..").empty());
}

TEST_F(SpritesTest, AtlasCutsSpritesByName) {
  writePng("SpriteAtlas/UI/UI_Atlas_TechTree.png", 128, 64, {255, 255, 255, 255});
  // The sheet names its image without extension and relative to its own folder. Only B1Empty sets
  // pivotY, so the field may be left out.
  writeText("SpriteAtlas/UI/UI_Atlas_TechTree.json", R"({"image": "UI_Atlas_TechTree", "sprites": [
      {"name": "B1", "x": 0, "y": 0, "w": 64, "h": 64},
      {"name": "B1Empty", "x": 64, "y": 0, "w": 64, "h": 32, "pivotY": 0}]})");
  auto atlas = SpriteAtlas::load("SpriteAtlas/UI/UI_Atlas_TechTree");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->names(), (std::vector<std::string>{"B1", "B1Empty"}));
  auto empty = atlas->sprite("B1Empty");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->rect(), (IntRect{64, 0, 64, 32}));
  EXPECT_FLOAT_EQ(empty->pivot().y, 0);
  EXPECT_EQ(empty->image(), atlas->sprite("B1")->image());  // one image for the whole sheet
  EXPECT_EQ(atlas->sprite("B9"), nullptr);
  // An absent sheet gives null; a sheet that exists but is malformed throws, as the next test
  // shows.
  EXPECT_EQ(SpriteAtlas::load("SpriteAtlas/UI/None"), nullptr);
}

TEST_F(SpritesTest, BadAtlasSheetsNameTheField) {
  writePng("A/img.png", 32, 32, {255, 255, 255, 255});
  struct Case {
    const char* what;
    const char* sheet;
    const char* field;
  };
  // Each case pairs a sheet with the field the error must name. In "rect outside", x 30 plus width
  // 4 reaches 34 on a 32-pixel image, and x is blamed; for a repeated name it is the second entry,
  // index 1.
  const Case cases[] = {
      {"not JSON", "{oops", "(document)"},
      {"no image", R"({"sprites": []})", "image"},
      {"image missing", R"({"image": "nope", "sprites": []})", "image"},
      {"sprites not a list", R"({"image": "img", "sprites": {}})", "sprites"},
      {"x not an integer", R"({"image": "img", "sprites": [{"name": "a", "x": "0", "y": 0, "w": 4, "h": 4}]})",
       "sprites[0].x"},
      {"rect outside", R"({"image": "img", "sprites": [{"name": "a", "x": 30, "y": 0, "w": 4, "h": 4}]})",
       "sprites[0].x"},
      {"zero width", R"({"image": "img", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 0, "h": 4}]})", "sprites[0].w"},
      {"name twice", R"({"image": "img", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 4, "h": 4},
                                                     {"name": "a", "x": 4, "y": 0, "w": 4, "h": 4}]})",
       "sprites[1].name"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case gets its own path, so no result cached for one sheet can stand in for another.
    const std::string path = "A/sheet" + std::to_string(n++);
    writeText(path + ".json", c.sheet);
    try {
      SpriteAtlas::load(path);
      // Reached only if load returns normally. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "expected AssetFormatError";
    } catch (const AssetFormatError& e) {
      EXPECT_EQ(e.field(), c.field) << e.what();
      EXPECT_NE(e.file().find(path), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace eng
