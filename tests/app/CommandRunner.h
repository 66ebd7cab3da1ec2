// CommandRunner: runs the emberark executable the way a user would (arguments, environment,
// standard input) and gives back its exit code and both outputs, for the command-line tests.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace app::testing {

struct RunResult {
  int exitCode = -1;  // 128 + signal when killed by one
  std::string out;
  std::string err;
};

struct RunRequest {
  std::vector<std::string> args;           // after "emberark"
  std::map<std::string, std::string> env;  // added to (or replacing in) the test's own
  std::string input;                       // standard input
  std::string stdoutPath;                  // empty: captured; else where standard output goes
  std::string exe;                         // empty: the built emberark
};

RunResult runEmberark(const RunRequest& request);

std::string readAll(const std::filesystem::path& path);

// A fresh folder for one test, removed by the destructor.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace app::testing
