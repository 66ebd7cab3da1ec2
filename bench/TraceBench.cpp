// `emberark trace` on a script this program writes: the reference reaction of ReactionBench (the
// level "cross" with four Plugin_NeutronExtender after "charge" and "tank") played 20 times, each
// in a fresh game (about 312,000 lines, 9 MB). BM_TraceProcess runs the whole process, start-up and
// output included, with standard output to /dev/null (wall time, and the process's own CPU time as
// process_cpu_ms); BM_TraceInProcess runs the same script on a TraceRunner in this process, so the
// two differ by start-up and table checks.

#include "engine/core/Log.h"

#include "game/trace/TraceRunner.h"
#include "game/trace/TraceScript.h"
#include "game/trace/TraceWriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kReactions = 20;

std::filesystem::path tablesFolder() { return std::filesystem::path(EMBER_TEST_DATA_DIR) / "traces" / "tables"; }

std::string crossScript() {
  std::string script;
  for (int i = 0; i < kReactions; ++i) {
    script += "start 1 456 9999\nunlock charge\nunlock tank\nenter cross\n";
    for (const char* slot : {"3 6", "3 0", "0 2", "6 4"})
      script += std::string("gain Plugin_NeutronExtender\nplace ") + slot + " Plugin_NeutronExtender\n";
    script += "react\n";
  }
  return script;
}

// The script as a file, for the process's standard input; removed with the benchmark.
class ScriptFile {
 public:
  ScriptFile() { std::ofstream(_path, std::ios::binary) << crossScript(); }
  ~ScriptFile() {
    std::error_code ec;
    std::filesystem::remove(_path, ec);
  }
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;
  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path =
      std::filesystem::temp_directory_path() / ("emberark-trace-bench-" + std::to_string(::getpid()) + ".script");
};

struct ProcessRun {
  int exitCode = -1;
  double cpuSeconds = 0;  // user and system time of the process, from the kernel's accounting
};

ProcessRun runProcess(const ScriptFile& script) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, script.path().c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  const std::string tables = tablesFolder().string();
  char* argv[] = {const_cast<char*>(EMBERARK_PATH), const_cast<char*>("trace"), const_cast<char*>(tables.c_str()),
                  nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, EMBERARK_PATH, &files, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) throw std::runtime_error("TraceBench: cannot start " + std::string(EMBERARK_PATH));
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
  };
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

void BM_TraceProcess(benchmark::State& state) {
  const ScriptFile script;
  double cpuSeconds = 0;
  for (auto _ : state) {
    const ProcessRun run = runProcess(script);
    if (run.exitCode != 0) {
      state.SkipWithError("emberark trace failed");
      break;
    }
    cpuSeconds += run.cpuSeconds;
  }
  state.counters["reactions"] = kReactions;
  // On a shared machine the wall time also holds the waits for a processor; this is the work.
  state.counters["process_cpu_ms"] = benchmark::Counter(1e3 * cpuSeconds, benchmark::Counter::kAvgIterations);
}

void BM_TraceInProcess(benchmark::State& state) {
  eng::Log::setEcho(false);
  const std::vector<ember::TraceCommand> commands = ember::ParseTraceScript(crossScript());
  std::FILE* sink = std::fopen("/dev/null", "wb");
  if (!sink) {
    state.SkipWithError("cannot open /dev/null");
    return;
  }
  {
    ember::TraceRunner runner(tablesFolder());
    for (auto _ : state) {
      ember::TraceWriter out(sink);
      runner.Run(commands, out);
    }
  }
  std::fclose(sink);
  state.counters["reactions"] = kReactions;
}

BENCHMARK(BM_TraceProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TraceInProcess)->Unit(benchmark::kMillisecond);

}  // namespace
