// GlyphSource: rasterised glyphs in atlas pages, for drawing text. The SDL backend installs one
// (through Fonts::install); headless there is none and text draws nothing. Pixel sizes are whole
// screen pixels, so every size the screens use is rasterised at that size and stays crisp.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>

namespace eng {

struct GlyphBitmap {
  int page = -1;  // -1: nothing to draw (white space, a control character)
  IntRect rect;   // pixels in the page
  Vec2 offset;    // from the pen on the baseline to the bitmap's top-left, pixels, y down
};

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // Rasterises the glyph into a page on first use; later calls are a lookup. Main thread only.
  virtual GlyphBitmap glyph(char32_t code, int pixelSize, bool bold) = 0;
  // The page with every glyph handed out so far: one image for the page's life, whose version
  // rises when glyphs are added to it.
  virtual std::shared_ptr<const Image> page(int index) = 0;
  // Rises when the source drops its atlas (it does when full); page indices handed out before
  // then are void, so look the glyphs up again.
  virtual std::uint64_t generation() const { return 0; }
};

}  // namespace eng
