// emberark: the game and its tools in one executable; dispatches to the registered subcommands.

#include "app/Command.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace app {
std::vector<Command>& commands() {
  static std::vector<Command> all;
  return all;
}
}  // namespace app

namespace {

void printHelp() {
  std::printf("usage: emberark COMMAND [ARGS...]\n\ncommands:\n");
  auto all = app::commands();
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (const auto& c : all) std::printf("  %-14s %s\n", c.name.c_str(), c.usage.c_str());
  std::printf("  %-14s %s\n  %-14s %s\n", "--help", "show this text", "--version", "print the version");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    printHelp();
    return args.empty() ? 2 : 0;
  }
  if (args[0] == "--version") {
    std::printf("emberark %s\n", EMBER_VERSION);
    return 0;
  }
  for (const auto& c : app::commands()) {
    if (c.name != args[0]) continue;
    try {
      return c.run(std::span<const std::string>(args).subspan(1));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "emberark %s: %s\n", c.name.c_str(), e.what());
      return 1;
    }
  }
  std::fprintf(stderr, "emberark: unknown command \"%s\"; see emberark --help\n", args[0].c_str());
  return 2;
}
