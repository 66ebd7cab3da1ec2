// FontMetrics: what text layout asks of a font. Sizes and results are in layout units (the unit of
// the text's size: canvas units on the canvas, world units in the world), so a layout does not
// depend on the screen's resolution. The SDL backend installs the real font's; see Fonts.h.
#pragma once

namespace eng {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Pen advance of one code point at this size.
  virtual float advance(char32_t code, float size, bool bold) const = 0;
  // Extra advance between two neighbours (negative pulls them together).
  virtual float kerning(char32_t left, char32_t right, float size, bool bold) const { return 0; }
  // Distance from a line's top to its baseline.
  virtual float ascent(float size) const = 0;
  // Distance from one line's top to the next one's.
  virtual float lineHeight(float size) const = 0;
};

}  // namespace eng
