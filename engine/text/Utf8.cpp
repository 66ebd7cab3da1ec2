// Utf8: a strict decoder (no overlongs, no surrogates, nothing past U+10FFFF) and the CJK ranges.

#include "engine/text/Utf8.h"

namespace eng::utf8 {

namespace {
// Turns UTF-8 bytes into code points and back, and classes code points for line breaking. decode()
// repeats next(), which moves pos on by at least one byte on every path, so the loop ends.
// encode() repeats append(). Both directions put kReplacement in place of surrogates and values
// past 0x10FFFF.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// pos must be below text.size(): the lead byte is read without a check.
char32_t next(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int extra = 0;
  char32_t code = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, code = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, code = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, code = lead & 0x07, minimum = 0x10000;
  } else {
    // A continuation byte with no lead, or a lead of 0xF8 and up, lands here.
    ++pos;
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    const std::size_t at = pos + static_cast<std::size_t>(i);
    if (at >= text.size() || !continuation(static_cast<unsigned char>(text[at]))) {
      // Skips the lead alone, so a character after a cut-off sequence survives: E4 41 gives
      // U+FFFD, then "A".
      ++pos;
      return kReplacement;
    }
    // Each step adds six bits: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
    code = (code << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
  }
  // minimum refuses overlong forms: C0 80 decodes to 0, below 0x80.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return code;
}

std::u32string decode(std::string_view text) {
  std::u32string out;
  // Each code point takes at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) out.push_back(next(text, pos));
  return out;
}

void append(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string encode(std::u32string_view codes) {
  std::string out;
  for (char32_t c : codes) append(out, c);
  return out;
}

bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF)        // radicals
         || (c >= 0x3000 && c <= 0x30FF)     // CJK punctuation, hiragana, katakana
         || (c >= 0x3100 && c <= 0x31FF)     // bopomofo, kanbun, katakana extensions
         || (c >= 0x3200 && c <= 0x4DBF)     // enclosed, compatibility, extension A
         || (c >= 0x4E00 && c <= 0x9FFF)     // unified ideographs
         || (c >= 0xAC00 && c <= 0xD7AF)     // Hangul syllables
         || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
         || (c >= 0xFE30 && c <= 0xFE4F)     // compatibility forms
         || (c >= 0xFF00 && c <= 0xFFEF)     // full-width and half-width forms
         || (c >= 0x20000 && c <= 0x3FFFF);  // extensions B and later
}

// "\n" is left out because breakLines() handles it first. U+3000 passes isCjk() too, so
// breakableBetween() has to rule out spaces itself.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

}  // namespace eng::utf8
