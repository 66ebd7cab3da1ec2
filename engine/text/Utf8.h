// Utf8: decoding UTF-8 text into code points and the character classes line breaking needs.
// Malformed bytes decode to U+FFFD one byte at a time, so bad text shows a mark instead of vanishing.
#pragma once

#include <string>
#include <string_view>

namespace eng::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at text[pos] and advances pos past it (at least one byte).
char32_t next(std::string_view text, std::size_t& pos);
std::u32string decode(std::string_view text);
void append(std::string& out, char32_t code);
std::string encode(std::u32string_view codes);

// Han, kana, Hangul, CJK punctuation and full-width forms: a line may break before and after any of them.
bool isCjk(char32_t code);
// Breakable white space (space, tab, ideographic space); a line break consumes it.
bool isSpace(char32_t code);

}  // namespace eng::utf8
