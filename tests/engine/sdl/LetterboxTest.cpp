// Letterbox: the layout fits any window uniformly, centred.

#include "engine/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Letterbox, FitsUniformlyAndCentres) {
  struct Case {
    const char* what;
    Vec2 window;
    float scale;
    Vec2 offset;
  };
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
    const Letterbox box = Letterbox::fit({1920, 1080}, c.window);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_NEAR(box.offset.x, c.offset.x, 1e-3);
    EXPECT_NEAR(box.offset.y, c.offset.y, 1e-3);
    const Vec2 back = box.toLayout(box.toWindow({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
  }
}

}  // namespace
}  // namespace eng
