// Rect: an axis-aligned rectangle of floats (x, y is the corner with the smaller coordinates).
// Plain data shared by text layout (y down from the text's top) and the canvas (y up).
#pragma once

#include "engine/core/Math.h"

namespace eng {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + w, y + h}; }
  constexpr Vec2 size() const { return {w, h}; }
  constexpr Vec2 center() const { return {x + w / 2, y + h / 2}; }
  // Edges included, so a point on the border of two touching rectangles hits both.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  friend constexpr bool operator==(Rect, Rect) = default;
  static constexpr Rect fromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

// The overlap of two rectangles; zero size when they do not meet.
constexpr Rect intersect(Rect a, Rect b) {
  const float x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
  const float x1 = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w;
  const float y1 = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
  return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}

}  // namespace eng
