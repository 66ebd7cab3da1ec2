// TextLayout: greedy line breaking over styled code points, then placement and link boxes.

#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace eng {

namespace {

constexpr float kFitSlack = 1e-3f;  // layout units: a line that fits exactly is not wrapped by rounding

struct LineRange {
  int start, end;  // [start, end): the line's characters, without the white space or "\n" it broke at
};

class Layouter {
 public:
  Layouter(const StyledText& text, const FontMetrics& metrics, float box) : m_t(text), m_m(metrics), m_box(box) {}

  float advance(int i) const {
    const auto& s = m_t.styles[static_cast<std::size_t>(i)];
    return m_m.advance(m_t.codes[static_cast<std::size_t>(i)], s.size, s.bold);
  }
  // Kerning only between neighbours of one face and size.
  float kerning(int a, int b) const {
    const auto& sa = m_t.styles[static_cast<std::size_t>(a)];
    const auto& sb = m_t.styles[static_cast<std::size_t>(b)];
    if (sa.size != sb.size || sa.bold != sb.bold) return 0;
    return m_m.kerning(m_t.codes[static_cast<std::size_t>(a)], m_t.codes[static_cast<std::size_t>(b)], sa.size,
                       sa.bold);
  }
  char32_t code(int i) const { return m_t.codes[static_cast<std::size_t>(i)]; }
  bool breakableBetween(int a, int b) const {
    return !utf8::isSpace(code(a)) && (utf8::isCjk(code(a)) || utf8::isCjk(code(b)));
  }

  std::vector<LineRange> breakLines() const;

 private:
  const StyledText& m_t;
  const FontMetrics& m_m;
  float m_box;
};

std::vector<LineRange> Layouter::breakLines() const {
  std::vector<LineRange> lines;
  const int n = static_cast<int>(m_t.codes.size());
  int lineStart = 0;
  float x = 0;
  int breakEnd = -1, breakNext = -1;  // the last place this line may end, and where the next would start
  for (int i = 0; i < n; ++i) {
    const char32_t c = code(i);
    if (c == U'\n') {
      lines.push_back({lineStart, i});
      lineStart = i + 1, x = 0, breakEnd = -1;
      continue;
    }
    const float a = advance(i) + (i > lineStart ? kerning(i - 1, i) : 0);
    if (utf8::isSpace(c)) {  // white space may hang past the edge; the line can end before it
      if (i > lineStart && !utf8::isSpace(code(i - 1))) breakEnd = i;
      breakNext = i + 1;
      x += a;
      continue;
    }
    if (i > lineStart && breakableBetween(i - 1, i)) breakEnd = breakNext = i;
    if (m_box > 0 && i > lineStart && x + a > m_box + kFitSlack) {
      if (breakEnd > lineStart) {
        lines.push_back({lineStart, breakEnd});
        lineStart = breakNext;
      } else {  // one word wider than the box: cut it between characters
        lines.push_back({lineStart, i});
        lineStart = i;
      }
      x = 0, breakEnd = -1;
      i = lineStart - 1;  // measure the carried-over characters again from the new line's start
      continue;
    }
    x += a;
  }
  lines.push_back({lineStart, n});
  return lines;
}

void addLinkBoxes(TextLayout& out, const LaidLine& line) {
  const int end = line.firstGlyph + line.glyphCount;
  for (int i = line.firstGlyph; i < end;) {
    const int link = out.glyphs[static_cast<std::size_t>(i)].link;
    int j = i + 1;
    while (j < end && out.glyphs[static_cast<std::size_t>(j)].link == link) ++j;
    if (link >= 0) {
      const auto& first = out.glyphs[static_cast<std::size_t>(i)];
      const auto& last = out.glyphs[static_cast<std::size_t>(j - 1)];
      out.linkBoxes.push_back({link, Rect{first.x, line.top, last.x + last.advance - first.x, line.height}});
    }
    i = j;
  }
}

}  // namespace

std::optional<std::string> TextLayout::linkAt(Vec2 point) const {
  for (const auto& b : linkBoxes)
    if (b.box.contains(point)) return linkIds.at(static_cast<std::size_t>(b.link));
  return std::nullopt;
}

TextLayout layoutText(std::string_view text, const TextStyle& style, const FontMetrics* metrics) {
  const FontMetrics& m = metrics ? *metrics : Fonts::metrics();
  const StyledText st = parseRichText(text, CharStyle{.size = style.size, .bold = style.bold}, style.richText);
  TextLayout out;
  out.linkIds = st.links;
  if (st.codes.empty()) return out;
  const Layouter lay(st, m, style.boxWidth);
  const int n = static_cast<int>(st.codes.size());

  // Place each line's glyphs from x = 0; an empty line takes the size of the character it ended at.
  float top = 0;
  for (const LineRange& r : lay.breakLines()) {
    LaidLine line{.top = top, .firstGlyph = static_cast<int>(out.glyphs.size()), .glyphCount = r.end - r.start};
    float ascent = 0;
    const int sizeFrom = r.start < r.end ? r.start : std::min(r.end, n - 1);
    const int sizeTo = r.start < r.end ? r.end : sizeFrom + 1;
    for (int i = sizeFrom; i < sizeTo; ++i) {
      const float size = st.styles[static_cast<std::size_t>(i)].size;
      line.height = std::max(line.height, m.lineHeight(size));
      ascent = std::max(ascent, m.ascent(size));
    }
    const float natural = line.height;
    line.height = natural * style.lineSpacing;
    line.baseline = top + ascent + (line.height - natural) / 2;
    float pen = 0;
    for (int i = r.start; i < r.end; ++i) {
      if (i > r.start) pen += lay.kerning(i - 1, i);
      const auto& s = st.styles[static_cast<std::size_t>(i)];
      const float a = lay.advance(i);
      out.glyphs.push_back(
          {st.codes[static_cast<std::size_t>(i)], pen, line.baseline, a, s.size, s.bold, s.color, s.link});
      pen += a;
      if (!utf8::isSpace(st.codes[static_cast<std::size_t>(i)])) line.width = pen;
    }
    out.width = std::max(out.width, line.width);
    top += line.height;
    out.lines.push_back(line);
  }
  out.height = top;

  // Align each line within the box (or the widest line), then box the links line by line.
  const float box = style.boxWidth > 0 ? style.boxWidth : out.width;
  for (auto& line : out.lines) {
    const float free = box - line.width;
    line.x = style.align == HAlign::Left ? 0 : style.align == HAlign::Center ? free / 2 : free;
    for (int i = 0; i < line.glyphCount; ++i)
      out.glyphs[static_cast<std::size_t>(line.firstGlyph) + static_cast<std::size_t>(i)].x += line.x;
    addLinkBoxes(out, line);
  }
  return out;
}

float preferredHeight(std::string_view text, TextStyle style, float width, const FontMetrics* metrics) {
  style.boxWidth = width;
  return layoutText(text, style, metrics).height;
}

}  // namespace eng
