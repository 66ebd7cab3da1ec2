// RichText: turns a text with tags into code points that each carry their style. Tags:
//   <b>...</b>   <color=#RRGGBB>...</color> (or #RRGGBBAA)   <size=N>...</size> (N in layout units)
//   <link="id">...</link> (quotes optional)
// Tags nest; a closing tag with nothing open is dropped. Anything else in angle brackets (an
// unknown tag, a malformed value) stays as literal text, so a stray "<" in a sentence shows.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct CharStyle {
  float size = 36;  // layout units
  bool bold = false;
  std::optional<Color> color;  // set by <color>; none = the text's own colour at drawing time
  int link = -1;               // index into StyledText::links, -1 = not in a link
  friend bool operator==(const CharStyle&, const CharStyle&) = default;
};

struct StyledText {
  std::u32string codes;
  std::vector<CharStyle> styles;   // one per code point
  std::vector<std::string> links;  // link ids in order of appearance (repeats kept)
};

// With richText false every character is text. base gives the style outside any tag.
StyledText parseRichText(std::string_view text, const CharStyle& base, bool richText = true);

// The colour a character is drawn in: its tag colour with the alpha held to the text's own alpha
// (fading a text fades its coloured words too), else the text's colour.
constexpr Color drawColor(const std::optional<Color>& tag, Color textColor) {
  if (!tag) return textColor;
  return {tag->r, tag->g, tag->b, tag->a < textColor.a ? tag->a : textColor.a};
}

}  // namespace eng
