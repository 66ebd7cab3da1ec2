// TerminalConsole: standard output with ANSI colours on a terminal.

#include "game/framework/ISystemConsole.h"

#include <array>
#include <cerrno>
#include <string>
#include <unistd.h>

namespace ember {
namespace {

// Console palette order (blue before red) to ANSI order (red before blue), for the low eight.
constexpr std::array<int, 8> kAnsiOf{0, 4, 2, 6, 1, 5, 3, 7};

int ansiCode(ConsoleColor c, int normalBase, int brightBase) {
  const int n = static_cast<int>(c);
  return (n < 8 ? normalBase : brightBase) + kAnsiOf[static_cast<std::size_t>(n % 8)];
}

}  // namespace

TerminalConsole::TerminalConsole(int fd) : _fd(fd), _isTerminal(::isatty(fd) == 1) {}

std::string TerminalConsole::AnsiSequence(ConsoleColor background, ConsoleColor font) {
  return "\x1b[" + std::to_string(ansiCode(background, 40, 100)) + ";" + std::to_string(ansiCode(font, 30, 90)) + "m";
}

void TerminalConsole::SetColors(ConsoleColor background, ConsoleColor font) {
  if (_isTerminal) write(AnsiSequence(background, font));
}

void TerminalConsole::ResetColors() {
  if (_isTerminal) write("\x1b[0m");
}

void TerminalConsole::WriteLine(std::string_view text) {
  std::string line(text);
  line += '\n';
  write(line);
}

void TerminalConsole::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(_fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a closed output loses the line, not the game
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace ember
