// ConsoleAppender: the colour table of the levels.

#include "game/framework/ConsoleAppender.h"

#include "game/framework/WindowsConsole.h"

namespace ember {

ConsoleAppender::Colors ConsoleAppender::ColorsOf(LogLevel level) {
  switch (level) {
    case LogLevel::Error:
      return {ConsoleColor::Red, ConsoleColor::Black};
    case LogLevel::Warn:
      return {ConsoleColor::Yellow, ConsoleColor::Black};
    default:  // Fatal too, like Info
      return {ConsoleColor::Black, ConsoleColor::White};
  }
}

void ConsoleAppender::WriteLine(Logger& /*logger*/, LogLevel logLevel, std::string_view message) {
  const Colors c = ColorsOf(logLevel);
  WindowsConsole::WriteToConsole(message, c.background, c.font);
}

}  // namespace ember
