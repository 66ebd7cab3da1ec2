// Command: one subcommand of the emberark executable (play, trace, check-config, shot, ...).
// Each subcommand registers itself from its own file in app/ with a static CommandRegistrar.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Command {
  std::string name;                                           // the word after "emberark"
  std::string usage;                                          // one line: arguments and what it does
  std::function<int(std::span<const std::string> args)> run;  // args after the name; returns the exit code
  std::string options;  // for `emberark NAME --help`: one line per option after the usage; may be empty
};

// All registered commands, sorted by name when listed.
std::vector<Command>& commands();

struct CommandRegistrar {
  explicit CommandRegistrar(Command c) { commands().push_back(std::move(c)); }
};

}  // namespace app
