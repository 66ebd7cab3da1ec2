// ISystemConsole: the process's system console, our interface in front of it: the coloured
// console appender and the console window component write through it. TerminalConsole is the
// desktop one (ANSI colours when standard output is a terminal); a Windows console binding is not
// part of this build. Callers serialise their use (one line is colour, text, reset).
#pragma once

#include <cstdint>
#include <string_view>

namespace ember {

// The 16 colours of the console palette, by their console numbers.
enum class ConsoleColor : std::uint8_t {
  Black = 0,
  DarkBlue = 1,
  DarkGreen = 2,
  DarkCyan = 3,
  DarkRed = 4,
  DarkMagenta = 5,
  DarkYellow = 6,
  Gray = 7,
  DarkGray = 8,
  Blue = 9,
  Green = 10,
  Cyan = 11,
  Red = 12,
  Magenta = 13,
  Yellow = 14,
  White = 15,
};

class ISystemConsole {
 public:
  virtual ~ISystemConsole() = default;
  virtual bool Allocate() = 0;  // false when the process cannot have a console
  virtual bool Free() = 0;
  virtual bool HasWindow() const = 0;  // a console window of its own exists
  virtual bool IsWindowVisible() const = 0;
  virtual void ShowWindow(bool show) = 0;
  virtual void SetColors(ConsoleColor background, ConsoleColor font) = 0;
  virtual void ResetColors() = 0;
  virtual void WriteLine(std::string_view text) = 0;  // the text and a line end, flushed
};

// The desktop's console: standard output, coloured with ANSI sequences only on a terminal. It has
// no window of its own.
class TerminalConsole final : public ISystemConsole {
 public:
  explicit TerminalConsole(int fd = 1);  // the file descriptor written to
  bool Allocate() override { return true; }
  bool Free() override { return true; }
  bool HasWindow() const override { return false; }
  bool IsWindowVisible() const override { return false; }
  void ShowWindow(bool) override {}
  void SetColors(ConsoleColor background, ConsoleColor font) override;
  void ResetColors() override;
  void WriteLine(std::string_view text) override;
  bool IsTerminal() const { return _isTerminal; }

  // "\x1b[41;30m" for a red background and black text: the ANSI form of two console colours.
  static std::string AnsiSequence(ConsoleColor background, ConsoleColor font);

 private:
  void write(std::string_view bytes);
  int _fd;
  bool _isTerminal;
};

}  // namespace ember
