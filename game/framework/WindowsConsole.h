// WindowsConsole: the component that gives the process a console of its own, hidden at first, and
// toggles its window with F2; WriteToConsole writes one coloured line to it. Built over
// ISystemConsole: the Windows calls themselves are not part of this build, tests use a fake, and
// the desktop's console is the terminal. The game creates none. Main thread, except
// WriteToConsole, which any thread may call.
#pragma once

#include "engine/core/Component.h"

#include "game/framework/ISystemConsole.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ember {

class WindowsConsole final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "WindowsConsole";
  static constexpr std::int32_t SW_HIDE = 0;
  static constexpr std::int32_t SW_SHOW = 5;

  // Sets colours, writes the message and a line end, resets the colours; one line at a time.
  static void WriteToConsole(std::string_view message, ConsoleColor bg, ConsoleColor font);
  // The console written to; null restores the terminal. Returns the one it replaced.
  static std::shared_ptr<ISystemConsole> SetConsole(std::shared_ptr<ISystemConsole> console);
  static ISystemConsole& Console();
  static std::shared_ptr<ISystemConsole> Shared();

 protected:
  void onCreate() override;   // allocates the console and hides its window
  void onUpdate() override;   // F2 toggles the window
  void onDestroy() override;  // puts the earlier console back and frees this one

 private:
  bool _isOpen = false;  // read and written by nothing
  std::shared_ptr<ISystemConsole> oldOutput;
};

}  // namespace ember
