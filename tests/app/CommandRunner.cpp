// CommandRunner: fork and exec, with the outputs in temporary files so neither pipe can fill.

#include "tests/app/CommandRunner.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace app::testing {

namespace fs = std::filesystem;

namespace {

// Runs a program as a child process with files as its three standard streams, waits for it and
// reads the files back, and supplies the scratch folders and changed table copies such runs need.
// The counter, together with the process id, gives folders made by one process different names; it
// is a plain int, so folders must not be made from several threads at once.
int counter = 0;

}  // namespace

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ScratchFolder::ScratchFolder() {
  _path = (fs::temp_directory_path() /
           ("emberark-cli-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
              .string();
  // Process ids are reused, so a folder of this name may remain from a killed run.
  fs::remove_all(_path);
  fs::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
  // The overload with an error code keeps the destructor from throwing.
  std::error_code ec;
  fs::remove_all(_path, ec);
}

RunResult runEmberark(const RunRequest& request) {
  const ScratchFolder io;
  const std::string in = io.path() + "/in", out = io.path() + "/out", err = io.path() + "/err";
  std::ofstream(in, std::ios::binary) << request.input;
  const std::string outTarget = request.stdoutPath.empty() ? out : request.stdoutPath;

  std::vector<std::string> argv{request.exe.empty() ? std::string(EMBERARK_EXE) : request.exe};
  argv.insert(argv.end(), request.args.begin(), request.args.end());
  std::vector<char*> cargv;
  // These pointers lead into the strings of argv, which must not change until execv.
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child == 0) {
    for (const auto& [name, value] : request.env) ::setenv(name.c_str(), value.c_str(), 1);
    const int inFd = ::open(in.c_str(), O_RDONLY);
    const int outFd = ::open(outTarget.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (inFd < 0 || outFd < 0 || errFd < 0) ::_exit(126);
    ::dup2(inFd, 0);
    ::dup2(outFd, 1);
    ::dup2(errFd, 2);
    ::execv(cargv[0], cargv.data());
    ::_exit(127);
  }
  RunResult result;
  int status = 0;
  // A failed fork or wait leaves exitCode at -1.
  if (child < 0 || ::waitpid(child, &status, 0) != child) return result;
  // A child killed by signal 11 gives 139.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (request.stdoutPath.empty()) result.out = readAll(out);
  result.err = readAll(err);
  return result;
}

const std::string kTables = std::string(EMBER_TEST_DATA_DIR) + "/traces/tables";

std::string tablesWith(const ScratchFolder& scratch, const std::vector<std::pair<std::string, std::string>>& files) {
  const fs::path folder = fs::path(scratch.path()) / "tables";
  fs::copy(kTables, folder);
  for (const auto& [file, text] : files) std::ofstream(folder / file, std::ios::trunc) << text;
  return folder.string();
}

std::string tablesWith(const ScratchFolder& scratch, const char* file, const std::string& from, const std::string& to) {
  const fs::path folder = fs::path(scratch.path()) / "tables";
  fs::copy(kTables, folder);
  std::string text = readAll(folder / file);
  // If the pattern is absent, find returns npos and replace throws, so the test fails instead of
  // running on unchanged tables.
  text.replace(text.find(from), from.size(), to);
  std::ofstream(folder / file, std::ios::trunc) << text;
  return folder.string();
}

}  // namespace app::testing
