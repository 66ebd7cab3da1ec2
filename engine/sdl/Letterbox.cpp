// Letterbox: the largest uniform scale that fits, centred.

#include "engine/sdl/Letterbox.h"

#include <algorithm>

namespace eng {

Letterbox Letterbox::fit(Vec2 layout, Vec2 window) {
  if (layout.x <= 0 || layout.y <= 0 || window.x <= 0 || window.y <= 0) return {};
  const float s = std::min(window.x / layout.x, window.y / layout.y);
  return {s, {(window.x - layout.x * s) / 2, (window.y - layout.y * s) / 2}};
}

ScreenView ScreenView::fit(Vec2 layout, Vec2 window, Vec2 drawable) {
  return {Letterbox::fit(layout, drawable), window, drawable};
}

Vec2 ScreenView::pointToLayout(Vec2 windowPoint) const {
  // A minimised window reports zero sizes: points are then taken as pixels.
  const float sx = window.x > 0 && drawable.x > 0 ? drawable.x / window.x : 1;
  const float sy = window.y > 0 && drawable.y > 0 ? drawable.y / window.y : 1;
  return box.toLayout({windowPoint.x * sx, windowPoint.y * sy});
}

}  // namespace eng
