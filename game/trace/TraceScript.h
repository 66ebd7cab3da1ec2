// TraceScript: the moves of an `emberark trace` script, read from its text: one command a line,
// blank lines skipped, '#' in the first column a comment, tokens split at runs of whitespace.
// Reading checks the command words, their token counts and integers, and that `start` comes
// first; it does not look ids up (TraceRunner checks those against the tables).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

// A script that cannot be run; the message names the line and the fix.
class TraceScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TraceCommand {
  enum class Kind { Start, Enter, Gain, Place, Remove, Unlock, React };
  Kind kind = Kind::React;
  int lineNumber = 0;  // 1-based, in the script
  std::string echo;    // the line without leading and trailing whitespace
  std::string id;      // level, plugin or node id
  std::uint32_t seed = 0;
  std::int32_t layerLimit = 0;
  std::int32_t splitCap = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// Throws TraceScriptError at the first bad line.
std::vector<TraceCommand> ParseTraceScript(std::string_view text);

}  // namespace ember
