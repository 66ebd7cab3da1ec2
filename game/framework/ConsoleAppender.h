// ConsoleAppender: an appender (fits LogDelegate) that writes each line to the system console in
// the colours of its level: errors on red, warnings on yellow, every other level white on black.
// The console is WindowsConsole's (TerminalConsole unless replaced). Any thread: lines are whole.
#pragma once

#include "game/framework/ISystemConsole.h"
#include "game/framework/Logger.h"

#include <string_view>

namespace ember {

class ConsoleAppender {
 public:
  struct Colors {
    ConsoleColor background;
    ConsoleColor font;
  };
  static Colors ColorsOf(LogLevel level);
  static void WriteLine(Logger& logger, LogLevel logLevel, std::string_view message);
};

}  // namespace ember
