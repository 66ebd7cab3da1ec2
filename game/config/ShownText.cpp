// ShownText: controls and broken UTF-8 become escapes; whole characters are kept, also at the cut.

#include "game/config/ShownText.h"

#include <cstdio>

namespace ember::cfg {

namespace {

// Turns input text into a printable form for messages, one unit at a time. shownText asks
// firstUnit for the unit at its position, copies or escapes it, then advances by the unit's byte
// count. firstUnit classifies what decode yields and takes a zero length as one bad byte. A unit
// of non-empty text is at least one byte long, so the loop ends.
bool bidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The length and value of a well-formed UTF-8 character at the start, or 0.
std::size_t decode(std::string_view text, char32_t& out) {
  // Where char is signed, a byte above 0x7F would be negative without this cast and fail the range
  // tests below.
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = at(0);
  std::size_t length = 0;
  char32_t c = 0;
  // The smallest value that needs the chosen length. E0 80 AF has the right shape but gives 0x2F,
  // below 0x800, so it is refused as an overlong form.
  char32_t least = 0;
  if (lead < 0x80) {
    out = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((at(i) & 0xC0) != 0x80) return 0;
    // Each further byte adds six bits: E2 80 AE goes 0x2, 0x80, 0x202E.
    c = (c << 6) | (at(i) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  out = c;
  return length;
}

}  // namespace

TextUnit firstUnit(std::string_view text) {
  if (text.empty()) return {};
  char32_t c = 0;
  const std::size_t length = decode(text, c);
  if (length == 0) return {1, true, static_cast<unsigned char>(text[0])};
  const bool control = c < 0x20 || c == 0x7f || (c >= 0x80 && c <= 0x9F) || bidiControl(c);
  return {length, control, c};
}

std::string shownText(std::string_view text, bool quotes) {
  std::string shown = quotes ? "\"" : "";
  std::size_t at = 0;
  const bool cutting = text.size() > kShownTextBytes;
  while (at < text.size()) {
    const TextUnit unit = firstUnit(text.substr(at));
    // The limit counts input bytes, not the longer escapes. After 79 ASCII bytes a two-byte
    // character would end at 81, so the text stops at 79.
    if (cutting && at + unit.bytes > kShownTextBytes) break;  // never inside a character
    const char c = text[at];
    if (!unit.control) {
      if (c == '"' && quotes)
        shown += "\\\"";
      else if (c == '\\')
        shown += "\\\\";
      else
        shown.append(text.substr(at, unit.bytes));
    } else if (c == '\0') {
      shown += "\\0";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else {
      char escape[12];
      if (unit.bytes == 1)
        std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(unit.codePoint));
      else
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit.codePoint));
      shown += escape;
    }
    at += unit.bytes;
  }
  const bool cut = at < text.size();
  if (cut) shown += "...";
  if (quotes) shown += "\"";
  if (cut) shown += " (" + std::to_string(text.size()) + " bytes)";
  return shown;
}

}  // namespace ember::cfg
