// ShownText: a value from a file or a command line as it appears inside a message: cut to a
// readable length (its full length given), control characters escaped so the message reaches the
// terminal whole and reads as written. Any caller that echoes input in an error uses it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ember::cfg {

inline constexpr std::size_t kShownTextBytes = 80;

// "\"abc\"", "\"a\\0b\"", "\"xxxx...\" (52428800 bytes)"; without quotes for numbers. Escaped:
// C0 bytes and DEL ("\\x1b"), bytes that start no UTF-8 character ("\\x9b", which a terminal may
// take for a control), the C1 controls U+0080..U+009F and the bidirectional overrides, isolates
// and marks ("\\u202e"), which would reorder what follows.
std::string shownText(std::string_view text, bool quotes = true);

// What starts text, for whoever cleans text for a terminal: its length in bytes (at least 1 for a
// non-empty text) and whether it is one of the controls above (tab and line end included).
struct TextUnit {
  std::size_t bytes = 0;
  bool control = false;
  char32_t codePoint = 0;  // the byte itself for a byte that starts no character
};
TextUnit firstUnit(std::string_view text);

}  // namespace ember::cfg
