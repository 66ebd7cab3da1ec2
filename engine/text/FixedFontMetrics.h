// FixedFontMetrics: the headless font. Wide (CJK) characters advance one size, every other
// character half a size; a line is 1.25 sizes high with its baseline 0.75 sizes down. Exact in
// binary floats for sizes that are multiples of 4, so layout tests compare with ==.
#pragma once

#include "engine/text/FontMetrics.h"

namespace eng {

class FixedFontMetrics final : public FontMetrics {
 public:
  float advance(char32_t code, float size, bool bold) const override;
  float ascent(float size) const override { return size * 0.75f; }
  float lineHeight(float size) const override { return size * 1.25f; }
};

}  // namespace eng
