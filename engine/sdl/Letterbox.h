// Letterbox: the uniform fit of the fixed landscape layout (1920x1080) into a window of any size,
// centred, with bands on the sides (or top and bottom) left in the background colour.
// ScreenView: that fit on a real screen, where events come in window points and drawing is in
// drawable pixels; on a high-DPI screen the drawable has more pixels than the window has points.
#pragma once

#include "engine/core/Math.h"

namespace eng {

struct Letterbox {
  float scale = 1;  // window pixels per layout pixel
  Vec2 offset;      // window pixels from the window's top-left to the layout's

  static Letterbox fit(Vec2 layout, Vec2 window);
  friend constexpr bool operator==(Letterbox, Letterbox) = default;
  Vec2 toWindow(Vec2 layout) const { return layout * scale + offset; }
  Vec2 toLayout(Vec2 window) const { return (window - offset) / scale; }
};

struct ScreenView {
  Letterbox box;            // in drawable pixels: what the renderer draws through
  Vec2 window{1920, 1080};  // the window in points: what mouse and finger events are in
  Vec2 drawable{1920, 1080};

  static ScreenView fit(Vec2 layout, Vec2 window, Vec2 drawable);
  // A window point to layout pixels, origin top-left, y down; a point in a band lands outside the
  // layout (x or y below 0 or beyond its size).
  Vec2 pointToLayout(Vec2 windowPoint) const;
};

}  // namespace eng
