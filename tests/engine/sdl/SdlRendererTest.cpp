// SdlRenderer on a software surface: colours land where the draw list says, blending works, and
// the letterbox bands keep the background colour.

#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace eng {
namespace {

class SdlRendererTest : public ::testing::Test {
 protected:
  SdlRendererTest() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<SdlRenderer>(sdl);
  }
  ~SdlRendererTest() override {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void draw(const DrawList& list, Letterbox box = {}) {
    renderer->draw(list, box);
    SDL_RenderPresent(sdl);
  }
  // Draws the list through SDL's blitters and returns that picture; then draws it again with a
  // renderer that blends on the surface itself, which leaves its picture on the surface.
  std::vector<std::uint32_t> drawnBySdlThenInPlace(const DrawList& list) {
    draw(list);
    const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
    std::vector<std::uint32_t> bySdl(pixels, pixels + std::ptrdiff_t{400} * 400);
    SdlRenderer inPlace(sdl, surface);
    inPlace.draw(list, {});
    SDL_RenderPresent(sdl);
    return bySdl;
  }
  SDL_Color at(int x, int y) {
    const auto* row =
        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    std::uint32_t p;
    std::memcpy(&p, row + std::ptrdiff_t{x} * 4, 4);
    SDL_Color c;
    SDL_GetRGBA(p, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  SDL_Surface* surface;
  SDL_Renderer* sdl;
  std::unique_ptr<SdlRenderer> renderer;
};

void expectColor(SDL_Color c, int r, int g, int b, int tolerance = 2) {
  EXPECT_NEAR(c.r, r, tolerance);
  EXPECT_NEAR(c.g, g, tolerance);
  EXPECT_NEAR(c.b, b, tolerance);
}

TEST_F(SdlRendererTest, RectsStrokesAndBlendLandWhereTheListSays) {
  DrawList list;
  list.size = {400, 400};
  list.background = {0, 0, 0, 1};
  DrawCommand fill;
  fill.addRect(10, 10, 100, 100, {1, 0, 0, 1});
  fill.addRect(50, 50, 100, 100, {0, 0, 1, 0.5f});  // half over the red
  list.commands.push_back(fill);
  DrawCommand turned;  // not axis-aligned: goes through the geometry path
  const Vec2 diamond[4] = {{300, 250}, {350, 300}, {300, 350}, {250, 300}};
  turned.addQuad(diamond, {0, 1, 0, 1});
  list.commands.push_back(turned);
  draw(list);
  expectColor(at(20, 20), 255, 0, 0);
  expectColor(at(80, 80), 128, 0, 128, 3);
  expectColor(at(140, 140), 0, 0, 128, 3);
  expectColor(at(300, 300), 0, 255, 0);
  expectColor(at(255, 255), 0, 0, 0);  // outside the diamond
}

// A still page is skipped by comparing lists: a scan line that crept by a fraction of a pixel
// still covers the same pixels and counts as the same picture, one that crossed a pixel does not;
// any other change (a colour, an opaque fill moved by a fraction) counts as a new picture.
TEST_F(SdlRendererTest, ThePictureIsTheSameUntilAPixelChanges) {
  auto frame = [](float lineY, Color line, float panelX) {
    DrawList list;
    list.size = {400, 400};
    DrawCommand scan;
    scan.addRect(0, lineY, 400, 2, line);
    list.commands.push_back(scan);
    DrawCommand panel;
    panel.addRect(panelX, 100, 50, 50, {1, 0, 0, 1});
    list.commands.push_back(panel);
    return list;
  };
  const Color dim{0, 0, 0, 0.2f};
  const DrawList before = frame(10.1f, dim, 20);
  struct Case {
    const char* what;
    DrawList now;
    bool same;
  };
  for (const Case& c : {Case{"the same list", frame(10.1f, dim, 20), true},
                        Case{"a scan line a fraction further", frame(10.4f, dim, 20), true},
                        Case{"a scan line past a pixel", frame(11.05f, dim, 20), false},
                        Case{"another colour", frame(10.1f, {0, 0, 0, 0.3f}, 20), false},
                        Case{"an opaque fill a fraction further", frame(10.1f, dim, 20.2f), false}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(renderer->samePicture(before, c.now, {}), c.same);
    EXPECT_EQ(sameDrawing(before, c.now), c.same && std::string_view(c.what) == "the same list");
  }
  DrawList fewer = frame(10.1f, dim, 20);
  fewer.commands.pop_back();
  EXPECT_FALSE(renderer->samePicture(before, fewer, {}));
}

TEST_F(SdlRendererTest, LetterboxBandsKeepTheBackground) {
  DrawList list;
  list.size = {800, 400};  // a wide layout in a square output: bands above and below
  list.background = {0, 0.5f, 0, 1};
  DrawCommand all;
  all.addRect(0, 0, 800, 400, {1, 1, 1, 1});
  list.commands.push_back(all);
  draw(list, Letterbox::fit(list.size, {400, 400}));
  expectColor(at(200, 50), 0, 128, 0);  // band
  expectColor(at(200, 200), 255, 255, 255);
  expectColor(at(200, 350), 0, 128, 0);  // band
}

// Quads past the layout's edge, drawn by each path (opaque fill, translucent fill copied or blended
// on the surface itself, turned geometry), leave the bands alone.
TEST_F(SdlRendererTest, WhatLiesBeyondTheLayoutStaysOutOfTheBands) {
  DrawList list;
  list.size = {800, 400};  // bands from y 0 to 100 and 300 to 400 of the square output
  list.background = {0, 0.5f, 0, 1};
  DrawCommand fills;
  fills.addRect(0, -300, 200, 1000, {1, 1, 1, 1});
  fills.addRect(300, -300, 200, 1000, {1, 0, 0, 0.5f});
  list.commands.push_back(fills);
  DrawCommand turned;
  const Vec2 diamond[4] = {{700, -200}, {790, 200}, {700, 600}, {610, 200}};
  turned.addQuad(diamond, {0, 0, 1, 1});
  list.commands.push_back(turned);
  for (const bool inPlace : {false, true}) {
    SCOPED_TRACE(inPlace ? "blending on the surface" : "blending by copies");
    if (inPlace) renderer = std::make_unique<SdlRenderer>(sdl, surface);
    draw(list, Letterbox::fit(list.size, {400, 400}));
    for (const int x : {50, 200, 350}) {
      expectColor(at(x, 99), 0, 128, 0);
      expectColor(at(x, 300), 0, 128, 0);
    }
    expectColor(at(50, 101), 255, 255, 255);
    expectColor(at(200, 101), 128, 64, 0, 3);  // half red over the background
    expectColor(at(350, 200), 0, 0, 255);
  }
}

TEST_F(SdlRendererTest, TexturesAreMadeOncePerImageAndDroppedWithIt) {
  DrawList list;
  list.size = {400, 400};
  auto image = std::make_shared<Image>(4, 4, std::vector<std::uint32_t>(16, Image::pack(255, 255, 255, 255)));
  DrawCommand quad;
  quad.image = image;
  quad.addRect(0, 0, 40, 40, {1, 1, 0, 1});  // tinted yellow
  list.commands.push_back(quad);
  draw(list);
  draw(list);
  EXPECT_EQ(renderer->textureCount(), 1);  // the yellow copy only: the white one was never drawn
  expectColor(at(20, 20), 255, 255, 0);
  list.commands.clear();
  image.reset();
  quad.image.reset();
  draw(list);
  EXPECT_EQ(renderer->textureCount(), 0);
}

TEST_F(SdlRendererTest, BlendingInPlaceOnTheSurfaceMatchesSdlsBlend) {
  DrawList list;
  list.size = {400, 400};
  list.background = {0.1f, 0.6f, 0.3f, 1};
  DrawCommand under;
  under.addRect(0, 0, 200, 400, {0.9f, 0.2f, 0.7f, 1});
  DrawCommand bands;  // scan-line-like: translucent black and a translucent colour, half-pixel edges
  for (int k = 0; k < 50; ++k) bands.addRect(0, static_cast<float>(k) * 8 + 0.5f, 400, 4, {0, 0, 0, 0.2f});
  bands.addRect(100.25f, 100, 150, 150.5f, {1, 0.5f, 0, 0.6f});
  list.commands = {under, bands};

  const std::vector<std::uint32_t> reference = drawnBySdlThenInPlace(list);
  int worst = 0;
  for (int i = 0; i < 400 * 400; ++i)
    for (int shift : {0, 8, 16}) {
      const int a = static_cast<int>((reference[static_cast<std::size_t>(i)] >> shift) & 0xFF);
      const int b = static_cast<int>((static_cast<const std::uint32_t*>(surface->pixels)[i] >> shift) & 0xFF);
      worst = std::max(worst, std::abs(a - b));
    }
  EXPECT_LE(worst, 2);
}

// Text: unscaled copies out of a big atlas with the text's colour, blended on the surface, come out
// exactly as SDL's own blit of the colour-modulated texture, partly off the layout edge too.
TEST_F(SdlRendererTest, ColouredCopiesBlendedInPlaceMatchSdlsBlitExactly) {
  constexpr int kW = 200, kH = 150;  // above the size that gets a tinted copy per colour
  std::vector<std::uint32_t> pixels(std::size_t{kW} * kH);
  std::uint32_t seed = 12345;
  for (std::uint32_t& p : pixels) {
    seed = seed * 1664525u + 1013904223u;
    p = seed;
    if ((seed >> 8) % 4 == 0) p |= 0xFF000000u;   // glyph insides
    if ((seed >> 12) % 4 == 0) p &= 0x00FFFFFFu;  // and the empty space around them
  }
  auto atlas = std::make_shared<Image>(kW, kH, pixels);
  DrawList list;
  list.size = {400, 300};  // the surface's last rows lie beyond the layout
  list.background = {0.1f, 0.6f, 0.3f, 1};
  DrawCommand under;
  for (int k = 0; k < 40; ++k)
    under.addRect(static_cast<float>(k) * 10, 0, 5, 300, {0.9f, 0.2f, static_cast<float>(k) / 40, 1});
  struct Copy {
    float x, y, w, h;
    Color color;
  };
  const Copy copies[] = {
      {10, 10, 37, 23, {1, 0.5f, 0.25f, 1}},       // colour only, an odd width
      {60, 10, 64, 64, {0.2f, 0.9f, 0.6f, 0.5f}},  // colour and alpha
      {150, 40, 33, 50, {1, 1, 1, 0.3f}},          // alpha only
      {-12, 120, 40, 30, {0.7f, 0.7f, 0.1f, 1}},   // past the left edge
      {300, 280, 50, 45, {0, 0.3f, 1, 0.8f}},      // past the layout's bottom
  };
  DrawCommand text;
  text.image = atlas;
  for (const Copy& c : copies)
    text.addQuad({{c.x, c.y}, {c.x + c.w, c.y}, {c.x + c.w, c.y + c.h}, {c.x, c.y + c.h}}, c.color,
                 {10.0f / kW, 20.0f / kH}, {(10.0f + c.w) / kW, (20.0f + c.h) / kH});
  list.commands = {under, text};

  const std::vector<std::uint32_t> reference = drawnBySdlThenInPlace(list);
  int differing = 0;
  for (int i = 0; i < 400 * 400; ++i)
    differing += reference[static_cast<std::size_t>(i)] != static_cast<const std::uint32_t*>(surface->pixels)[i];
  EXPECT_EQ(differing, 0);
}

// A dialog's opaque panel hides what lies wholly under it: that is not drawn (its image gets no
// texture), while what reaches past the panel's edge, or lies under a translucent one, still shows.
TEST_F(SdlRendererTest, WhatLiesWhollyUnderALaterOpaquePanelIsNotDrawn) {
  auto sprite = std::make_shared<Image>(4, 4, std::vector<std::uint32_t>(16, Image::pack(255, 0, 0, 255)));
  DrawList list;
  list.size = {400, 400};
  DrawCommand under, straddling, glass, panel;
  under.image = sprite;
  under.addRect(120, 120, 50, 50, {1, 1, 1, 1});
  straddling.addRect(90, 250, 40, 20, {0, 0, 1, 1});  // from x 90 to 130, past the panel's left edge
  glass.addRect(300, 300, 50, 50, {1, 1, 0, 1});
  panel.addRect(100, 100, 200, 200, {0, 1, 0, 1});
  DrawCommand veil;
  veil.addRect(290, 290, 100, 100, {0, 0, 0, 0.5f});  // translucent: hides nothing
  list.commands = {under, straddling, glass, panel, veil};
  draw(list);
  EXPECT_EQ(renderer->textureCount(), 1);  // the veil's solid, not the sprite's
  expectColor(at(140, 140), 0, 255, 0);
  expectColor(at(95, 260), 0, 0, 255);
  expectColor(at(110, 260), 0, 255, 0);
  expectColor(at(320, 320), 128, 128, 0);

  list.commands[3].vertices[0].position.x = 100.5f;  // a panel off the pixel grid covers no whole pixels
  list.commands[3].vertices[3].position.x = 100.5f;
  draw(list);
  EXPECT_EQ(renderer->textureCount(), 2);
}

// An image grown in place (a glyph atlas page) is drawn with its new pixels, plain and tinted,
// and keeps its one texture.
TEST_F(SdlRendererTest, AGrownImageIsUploadedAgain) {
  auto image = std::make_shared<Image>(4, 4, std::vector<std::uint32_t>(16, Image::pack(255, 0, 0, 255)));
  DrawList list;
  list.size = {400, 400};
  DrawCommand plain, tinted;
  plain.image = image;
  plain.addRect(0, 0, 40, 40, {1, 1, 1, 1});
  tinted.image = image;
  tinted.addRect(100, 0, 40, 40, {0.5f, 0.5f, 0.5f, 1});
  list.commands = {plain, tinted};
  draw(list);
  expectColor(at(20, 20), 255, 0, 0);
  expectColor(at(120, 20), 128, 0, 0);
  const int textures = renderer->textureCount();
  std::fill(image->editPixels().begin(), image->editPixels().end(), Image::pack(0, 0, 255, 255));
  draw(list);
  expectColor(at(20, 20), 0, 0, 255);
  expectColor(at(120, 20), 0, 0, 128);
  EXPECT_EQ(renderer->textureCount(), textures);
}

TEST_F(SdlRendererTest, UnusedColourCopiesAreDroppedAfterAWhile) {
  DrawList list;
  list.size = {400, 400};
  DrawCommand band;
  band.addRect(0, 0, 400, 2, {0, 0, 0, 0.2f});  // a translucent rect: drawn from a cached solid
  list.commands.push_back(band);
  draw(list);
  EXPECT_EQ(renderer->textureCount(), 1);
  list.commands.clear();
  for (std::uint64_t i = 0; i <= SdlRenderer::kUnusedFrames; ++i) draw(list);
  EXPECT_EQ(renderer->textureCount(), 0);
}

}  // namespace
}  // namespace eng
