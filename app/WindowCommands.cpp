// emberark play / shot: replaced by emberark-window from emberark's folder, with the same arguments.

#include "app/WindowCommands.h"

#include "app/Command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Returns only on failure: a successful execv never comes back, so the new program's exit code
// becomes the command's own.
int runWindowProgram(const char* name, std::span<const std::string> args) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link can't be read, the bare name is left, which execv resolves against the current
  // directory, not PATH.
  const std::string program =
      (ec ? std::filesystem::path(app::kWindowProgram) : self.parent_path() / app::kWindowProgram).string();
  // Holds borrowed pointers into program and args, which outlive the call; execv needs the closing
  // null.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  argv.push_back(const_cast<char*>(name));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // Text still buffered in stdout would be lost when execv replaces the process image.
  std::fflush(stdout);
  ::execv(program.c_str(), argv.data());
  std::fprintf(stderr, "emberark %s: cannot run %s: %s; build the emberark-window target\n", name, program.c_str(),
               std::strerror(errno));
  return 1;
}

// main strips the subcommand's name from args, so the lambda supplies it again as argv[1].
const app::CommandRegistrar play{{
    .name = "play",
    .usage = app::playUsage(),
    .run = [](std::span<const std::string> args) { return runWindowProgram("play", args); },
}};

const app::CommandRegistrar shot{{
    .name = "shot",
    .usage = app::shotUsage(),
    .run = [](std::span<const std::string> args) { return runWindowProgram("shot", args); },
}};

}  // namespace
