// Letterbox: the layout fits any window uniformly, centred; ScreenView maps window points through it.

#include "engine/sdl/Letterbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

// Checks the letterbox arithmetic against this one layout size, using plain numbers for the
// windows. The first test takes scale and offset from Letterbox::fit and sends a point to the
// window and back; the later ones go through ScreenView, which also takes a drawable size, and map
// window points to the layout.
constexpr Vec2 kLayout{1920, 1080};

TEST(Letterbox, FitsUniformlyAndCentres) {
  struct Case {
    const char* what;
    Vec2 window;
    float scale;
    Vec2 offset;
  };
  // The smaller of the two side ratios wins. For 1000x1000 that is 1000/1920, about 0.521, so the
  // layout is 562.5 high and (1000 - 562.5) / 2 = 218.75 is left above it.
  const Case cases[] = {
      {"same size", {1920, 1080}, 1, {0, 0}},
      {"half size", {960, 540}, 0.5f, {0, 0}},
      {"wider window: side bands", {2560, 1080}, 1, {320, 0}},
      {"taller window: top and bottom bands", {1920, 1440}, 1, {0, 180}},
      {"square window", {1000, 1000}, 1000.0f / 1920, {0, (1000 - 1080 * 1000.0f / 1920) / 2}},
      {"minimised (zero) window", {0, 0}, 1, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Letterbox box = Letterbox::fit(kLayout, c.window);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_NEAR(box.offset.x, c.offset.x, 1e-3);
    EXPECT_NEAR(box.offset.y, c.offset.y, 1e-3);
    // The round trip covers the zero window too: its scale must be 1, as a scale of 0 could not be
    // undone.
    const Vec2 back = box.toLayout(box.toWindow({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
  }
}

bool insideLayout(Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= kLayout.x && p.y <= kLayout.y; }

// The screens the game must fit, each with window points and where they land in the layout (y
// down): controls at their own layout pixel, the bands outside it.
TEST(ScreenView, MapsWindowPointsToLayoutPixelsOnEveryScreenShape) {
  // A point in a band is not clamped, so its layout position may be negative or past the size.
  struct Hit {
    Vec2 point;
    Vec2 layout;
  };
  struct Case {
    const char* what;
    Vec2 window, drawable;
    float scale;  // drawable pixels per layout pixel
    Vec2 offset;  // drawable pixels
    std::vector<Hit> hits;
  };
  // In the high-DPI case, point (800, 50) doubles to pixel (1600, 100); less the offset (0, 300)
  // and divided by 5/3 it is (960, -120), in the top band.
  const Case cases[] = {
      {"1920x1080: the layout itself",
       {1920, 1080},
       {1920, 1080},
       1,
       {0, 0},
       {{{0, 0}, {0, 0}}, {{110, 756}, {110, 756}}, {{1919, 1079}, {1919, 1079}}}},
      {"2400x1080 phone in landscape: bands left and right",
       {2400, 1080},
       {2400, 1080},
       1,
       {240, 0},
       {{{350, 756}, {110, 756}}, {{240, 0}, {0, 0}}, {{100, 500}, {-140, 500}}, {{2300, 500}, {2060, 500}}}},
      {"1600x1200 tablet: bands above and below",
       {1600, 1200},
       {1600, 1200},
       1600.0f / 1920,
       {0, 150},
       {{{800, 600}, {960, 540}}, {{0, 150}, {0, 0}}, {{800, 50}, {960, -120}}, {{800, 1150}, {960, 1200}}}},
      {"1600x1200 tablet at twice the pixels (high-DPI)",
       {1600, 1200},
       {3200, 2400},
       3200.0f / 1920,
       {0, 300},
       {{{800, 600}, {960, 540}}, {{0, 150}, {0, 0}}, {{800, 50}, {960, -120}}}},
      {"2400x1080 phone at three pixels a point",
       {800, 360},
       {2400, 1080},
       1,
       {240, 0},
       {{{350.0f / 3, 252}, {110, 756}}, {{20, 180}, {-180, 540}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenView view = ScreenView::fit(kLayout, c.window, c.drawable);
    EXPECT_FLOAT_EQ(view.box.scale, c.scale);
    EXPECT_NEAR(view.box.offset.x, c.offset.x, 1e-3);
    EXPECT_NEAR(view.box.offset.y, c.offset.y, 1e-3);
    for (const Hit& h : c.hits) {
      SCOPED_TRACE(testing::Message() << "point " << h.point.x << "," << h.point.y);
      const Vec2 p = view.pointToLayout(h.point);
      EXPECT_NEAR(p.x, h.layout.x, 1e-2);
      EXPECT_NEAR(p.y, h.layout.y, 1e-2);
      EXPECT_EQ(insideLayout(p), insideLayout(h.layout));
    }
  }
}

TEST(ScreenView, MinimisedWindowMapsWithoutDividingByZero) {
  // With both sizes zero, the pixels per point would be 0/0; points must come through unchanged
  // instead.
  const ScreenView view = ScreenView::fit(kLayout, {0, 0}, {0, 0});
  const Vec2 p = view.pointToLayout({10, 20});
  EXPECT_EQ(p, (Vec2{10, 20}));
}

}  // namespace
}  // namespace eng
