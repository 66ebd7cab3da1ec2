// CommandRunner: runs the emberark executable the way a user would (arguments, environment,
// standard input) and gives back its exit code and both outputs, for the command-line tests.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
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

extern const std::string kTables;  // the shared trace tables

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

// A copy of the shared tables in `scratch` with the given files' texts.
std::string tablesWith(const ScratchFolder& scratch, const std::vector<std::pair<std::string, std::string>>& files);

// A copy of the shared tables with one file's text replaced.
std::string tablesWith(const ScratchFolder& scratch, const char* file, const std::string& from, const std::string& to);

}  // namespace app::testing
