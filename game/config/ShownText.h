// ShownText: a value from a file or a command line as it appears inside a message: cut to a
// readable length (its full length given), NUL and other control bytes escaped so the message
// reaches the terminal whole. Any caller that echoes input in an error uses it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ember::cfg {

inline constexpr std::size_t kShownTextBytes = 80;

// "\"abc\"", "\"a\\0b\"", "\"xxxx...\" (52428800 bytes)"; without quotes for numbers.
std::string shownText(std::string_view text, bool quotes = true);

}  // namespace ember::cfg
