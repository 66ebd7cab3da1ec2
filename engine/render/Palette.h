// Palette: the colours of the display style (bright green lines on near-black), read off the
// designs. Shape-kit defaults and the engine's test scenes use them; game code may too.
#pragma once

#include "engine/core/Math.h"

namespace eng::Palette {

constexpr Color rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

constexpr Color background = rgb(2, 12, 5);  // the near-black behind everything
constexpr Color panel = rgb(3, 22, 9);       // filled panels and cells, a shade above it
constexpr Color bright = rgb(35, 221, 59);   // lines, icons, active buttons
constexpr Color mid = rgb(28, 177, 47);      // frame lines at rest
constexpr Color dim = rgb(10, 61, 20);       // dashed empty slots, unlit bars
constexpr Color pale = rgb(150, 200, 158);   // text and highlights
constexpr Color warning = rgb(245, 87, 58);  // red cells and the recycle frame
constexpr Color white = rgb(255, 255, 255);

}  // namespace eng::Palette
