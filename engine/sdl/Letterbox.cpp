// Letterbox: the largest uniform scale that fits, centred.

#include "engine/sdl/Letterbox.h"

#include <algorithm>

namespace eng {

Letterbox Letterbox::fit(Vec2 layout, Vec2 window) {
  if (layout.x <= 0 || layout.y <= 0 || window.x <= 0 || window.y <= 0) return {};
  const float s = std::min(window.x / layout.x, window.y / layout.y);
  return {s, {(window.x - layout.x * s) / 2, (window.y - layout.y * s) / 2}};
}

}  // namespace eng
