// FixedFontMetrics: widths by character class only.

#include "engine/text/FixedFontMetrics.h"

#include "engine/text/Utf8.h"

namespace eng {

float FixedFontMetrics::advance(char32_t code, float size, bool /*bold*/) const {
  if (code == U'\n') return 0;
  return utf8::isCjk(code) ? size : size * 0.5f;
}

}  // namespace eng
