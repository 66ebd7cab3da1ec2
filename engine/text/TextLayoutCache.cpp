// TextLayoutCache: a new layout only when the inputs differ from the last call's.

#include "engine/text/TextLayoutCache.h"

#include "engine/text/Fonts.h"

namespace eng {

namespace {
bool sameStyle(const TextStyle& a, const TextStyle& b) {
  return a.size == b.size && a.bold == b.bold && a.align == b.align && a.boxWidth == b.boxWidth &&
         a.richText == b.richText && a.lineSpacing == b.lineSpacing;
}
}  // namespace

const TextLayout& TextLayoutCache::get(const std::string& text, const TextStyle& style) {
  const FontMetrics* metrics = &Fonts::metrics();
  if (!m_valid || m_text != text || !sameStyle(style, m_style) || metrics != m_metrics) {
    m_layout = layoutText(text, style, metrics);
    m_text = text;
    m_style = style;
    m_metrics = metrics;
    m_valid = true;
  }
  return m_layout;
}

}  // namespace eng
