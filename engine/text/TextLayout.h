// TextLayout: a text broken into lines and placed glyph by glyph, in layout units with the origin
// at the box's top-left and y growing down. Lines break at "\n", after white space, before and
// after any CJK character, and inside a word only when the word alone is wider than the box.
// Pure data: the world text and the canvas text build one and draw or hit-test it.
#pragma once

#include "engine/core/Math.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/Rect.h"
#include "engine/text/RichText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
  float size = 36;              // layout units; <size=N> overrides it inside the tag
  bool bold = false;            // <b> sets it inside the tag
  HAlign align = HAlign::Left;  // within the box width, or within the widest line when there is no box
  float boxWidth = 0;           // layout units; 0 = no wrapping (lines break only at "\n")
  bool richText = true;         // false: tags are shown as text
  float lineSpacing = 1;        // each line's height over the font's; the glyphs sit in its middle
};

struct LaidGlyph {
  char32_t code = 0;
  float x = 0;         // pen position: left of the advance
  float baseline = 0;  // y of the baseline, down from the top
  float advance = 0;
  float size = 0;
  bool bold = false;
  std::optional<Color> tagColor;  // from <color>; resolve with drawColor()
  int link = -1;
};

struct LaidLine {
  float top = 0, height = 0, baseline = 0;
  float x = 0;      // left edge after alignment
  float width = 0;  // without trailing white space
  int firstGlyph = 0, glyphCount = 0;
};

struct LinkBox {
  int link = 0;  // index into TextLayout::linkIds
  Rect box;      // one per line the link covers: from its first to its last glyph, the line's full height
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;  // in text order; white space included (it draws nothing)
  std::vector<LaidLine> lines;
  std::vector<std::string> linkIds;
  std::vector<LinkBox> linkBoxes;
  float width = 0;   // the widest line
  float height = 0;  // sum of the line heights; 0 for an empty text

  // The id of the link whose box holds the point (layout units, y down), or none.
  std::optional<std::string> linkAt(Vec2 point) const;
};

// Lays out with the given metrics (Fonts::metrics() when none is passed).
TextLayout layoutText(std::string_view text, const TextStyle& style, const FontMetrics* metrics = nullptr);

// The height the text needs when wrapped to this width (0 = unwrapped).
float preferredHeight(std::string_view text, TextStyle style, float width, const FontMetrics* metrics = nullptr);

}  // namespace eng
