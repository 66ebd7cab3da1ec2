// TraceScriptFuzz: feeds arbitrary text to the trace script reader. A refused script must fail
// with TraceScriptError only, naming its line; a read one must keep the reader's promises.
// Anything else, or any sanitizer report, is a bug.

#include "game/trace/TraceScript.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const std::vector<ember::TraceCommand> commands = ember::ParseTraceScript(text);
    int previousLine = 0;
    for (const ember::TraceCommand& c : commands) {
      if (c.echo.empty() || c.lineNumber <= previousLine) __builtin_trap();
      previousLine = c.lineNumber;
    }
    if (!commands.empty() && commands.front().kind != ember::TraceCommand::Kind::Start) __builtin_trap();
  } catch (const ember::TraceScriptError& error) {
    const std::string message = error.what();
    if (message.rfind("script line ", 0) != 0) __builtin_trap();    // every refusal names its line
    if (message.find('\0') != std::string::npos) __builtin_trap();  // echoed bytes are escaped
  }
  return 0;
}
