// Letterbox: the uniform fit of the fixed landscape layout (1920x1080) into a window of any size,
// centred, with bands on the sides (or top and bottom) left in the background colour.
#pragma once

#include "engine/core/Math.h"

namespace eng {

struct Letterbox {
  float scale = 1;  // window pixels per layout pixel
  Vec2 offset;      // window pixels from the window's top-left to the layout's

  static Letterbox fit(Vec2 layout, Vec2 window);
  Vec2 toWindow(Vec2 layout) const { return layout * scale + offset; }
  Vec2 toLayout(Vec2 window) const { return (window - offset) / scale; }
};

}  // namespace eng
