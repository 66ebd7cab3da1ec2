// WindowsConsole: the console's lifetime and its coloured lines.

#include "game/framework/WindowsConsole.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"

#include <mutex>
#include <stdexcept>
#include <string>

namespace ember {
namespace {

// Holds one process-wide console behind a mutex and drives it from the component's lifecycle. The
// static calls read or swap that shared pointer under the lock, and the lifecycle methods go
// through them. The mutex is not recursive, so code already holding it must use current()
// directly.
std::mutex& consoleMutex() {
  static std::mutex m;
  return m;
}
std::shared_ptr<ISystemConsole>& current() {
  static std::shared_ptr<ISystemConsole> c = std::make_shared<TerminalConsole>();
  return c;
}

}  // namespace

std::shared_ptr<ISystemConsole> WindowsConsole::SetConsole(std::shared_ptr<ISystemConsole> console) {
  std::lock_guard lock(consoleMutex());
  auto old = current();
  // Null becomes a new TerminalConsole, so the shared pointer is never empty and Console() and
  // WriteToConsole can dereference it unchecked.
  current() = console ? std::move(console) : std::make_shared<TerminalConsole>();
  return old;
}

std::shared_ptr<ISystemConsole> WindowsConsole::Shared() {
  std::lock_guard lock(consoleMutex());
  return current();
}

ISystemConsole& WindowsConsole::Console() {
  std::lock_guard lock(consoleMutex());
  return *current();
}

void WindowsConsole::WriteToConsole(std::string_view message, ConsoleColor bg, ConsoleColor font) {
  std::lock_guard lock(consoleMutex());
  // Calling Console() here would lock the same mutex twice on one thread; holding it through
  // ResetColors keeps another thread's line from taking these colours.
  ISystemConsole& console = *current();
  console.SetColors(bg, font);
  console.WriteLine(message);
  console.ResetColors();
}

void WindowsConsole::onCreate() {
  try {
    oldOutput = Shared();  // put back when the component goes
    ISystemConsole& console = Console();
    // The throw goes to the catch below, so a failed allocation skips the hiding and the ready
    // line and ends as a log entry.
    if (!console.Allocate()) throw std::runtime_error("the process could not get a console");
    if (console.HasWindow()) console.ShowWindow(false);
    console.WriteLine("Console window created and ready.");
  } catch (const std::exception& e) {
    eng::Log::error(std::string("Failed to create console window: ") + e.what());
  }
}

void WindowsConsole::onUpdate() {
  if (!eng::Input::keyDown("f2")) return;
  ISystemConsole& console = Console();
  if (console.HasWindow()) console.ShowWindow(!console.IsWindowVisible());
}

void WindowsConsole::onDestroy() {
  if (oldOutput) SetConsole(oldOutput);
  try {
    if (!Console().Free()) throw std::runtime_error("the console could not be freed");
  } catch (const std::exception& e) {
    eng::Log::error(std::string("Failed to free console: ") + e.what());
  }
}

}  // namespace ember
