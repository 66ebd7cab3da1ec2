// emberark: the game and its tools in one executable; dispatches to the registered subcommands.

#include "app/Command.h"
#include "game/config/ShownText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

void printHelp(std::FILE* to) {
  std::fprintf(to, "usage: emberark COMMAND [ARGS...]\n\ncommands:\n");
  auto all = app::commands();
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (const auto& c : all) std::fprintf(to, "  %-14s %s\n", c.name.c_str(), c.usage.c_str());
  std::fprintf(to, "  %-14s %s\n  %-14s %s\n", "--help", "show this text (also after a command)", "--version",
               "print the version");
}

bool isHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// Output that did not reach its file (a full disk, /dev/full) fails the command however it ended.
int checkedOutput(const char* name, int code) {
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  if (flushed && !std::ferror(stdout)) return code;
  // An earlier write's errno is gone by now; only the flush's own is worth naming.
  std::fprintf(stderr, "emberark%s%s: cannot write the output%s%s\n", *name ? " " : "", name, flushed ? "" : ": ",
               flushed ? "" : std::strerror(error));
  return code == 0 ? 1 : code;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    printHelp(stderr);  // a usage error: the help goes where errors go
    return 2;
  }
  if (isHelp(args[0]) || args[0] == "help") {
    printHelp(stdout);
    return checkedOutput("", 0);
  }
  if (args[0] == "--version") {
    std::printf("emberark %s\n", EMBER_VERSION);
    return checkedOutput("", 0);
  }
  for (const auto& c : app::commands()) {
    if (c.name != args[0]) continue;
    const auto rest = std::span<const std::string>(args).subspan(1);
    if (std::any_of(rest.begin(), rest.end(), isHelp)) {
      std::printf("usage: emberark %s %s\n", c.name.c_str(), c.usage.c_str());
      return checkedOutput(c.name.c_str(), 0);
    }
    try {
      return checkedOutput(c.name.c_str(), c.run(rest));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "emberark %s: %s\n", c.name.c_str(), e.what());
      return 1;
    }
  }
  std::fprintf(stderr, "emberark: unknown command %s; see emberark --help\n", ember::cfg::shownText(args[0]).c_str());
  return 2;
}
