// Prefs: a JSON object of integers in <data folder>/prefs.json, rewritten atomically on change.
// A file that cannot be read is never overwritten: it is moved aside, under a name that holds the
// time, before the first new write. Members that are not 32-bit integers count as absent and are
// written back unchanged, so a later version's values survive an older one.

#include "engine/core/Prefs.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <map>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace eng::Prefs {

namespace fs = std::filesystem;

namespace {
constexpr int kMaxDepth = 16;                                      // the file is one flat object
constexpr std::uintmax_t kMaxBytes = std::uintmax_t{1024} * 1024;  // far above a few keys

struct State {
  bool loaded = false;
  bool memoryOnly = false;
  std::map<std::string, int, std::less<>> values;
  nlohmann::json others = nlohmann::json::object();  // members kept as they were, not read as values
  std::string unreadable;                            // why the file on disk could not be read
  std::pair<dev_t, ino_t> unreadableFile{0, 0};      // which file that was, when known
  std::string writeError;
};
State& state() {
  static State s;
  return s;
}
fs::path file() { return App::dataFolder() / "prefs.json"; }

std::optional<int> int32Of(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
  } else if (value.is_number_integer()) {
    const auto i = value.get<std::int64_t>();
    if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return static_cast<int>(i);
  }
  return std::nullopt;  // out of range, a float, a string, ...: never another value
}

// The file's text, or why it cannot be had; none when there is no file. One descriptor is opened
// and everything is asked of it: a writer renames a whole new file over the name, so what is opened
// is one whole version, and a file replaced meanwhile is never taken for one that is too large.
std::optional<std::string> readFile(std::string& problem) {
  const int fd = ::open(file().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a FIFO never blocks the start
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) problem = std::strerror(errno);  // else there is no file
    return std::nullopt;
  }
  struct stat st {};
  std::string text;
  const bool known = ::fstat(fd, &st) == 0;
  if (known) state().unreadableFile = {st.st_dev, st.st_ino};
  if (!known) {
    problem = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    problem = "not a regular file";
  } else if (static_cast<std::uintmax_t>(st.st_size) > kMaxBytes) {
    problem = "larger than " + std::to_string(kMaxBytes) + " bytes";
  } else {
    char chunk[4096];
    for (;;) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) problem = std::strerror(errno);
      if (n <= 0) break;
      text.append(chunk, static_cast<std::size_t>(n));
      if (text.size() > kMaxBytes) {
        problem = "larger than " + std::to_string(kMaxBytes) + " bytes";
        break;
      }
    }
  }
  ::close(fd);
  if (!problem.empty()) return std::nullopt;
  return text;
}

void parse(const std::string& text) {
  auto& s = state();
  const nlohmann::json::parser_callback_t depthLimit = [](int depth, nlohmann::json::parse_event_t event,
                                                          nlohmann::json&) {
    if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) &&
        depth >= kMaxDepth)
      throw std::runtime_error("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    return true;
  };
  const auto doc = nlohmann::json::parse(text, depthLimit);
  if (!doc.is_object()) throw std::runtime_error("not a JSON object");
  for (const auto& [key, value] : doc.items()) {
    if (const auto v = int32Of(value))
      s.values[key] = *v;
    else
      s.others[key] = value;
  }
}

void load() {
  auto& s = state();
  if (s.loaded) return;
  s.loaded = true;
  s.values.clear();
  s.others = nlohmann::json::object();
  s.unreadable.clear();
  if (s.memoryOnly) return;
  std::string problem;
  const auto text = readFile(problem);
  if (text) {
    try {
      parse(*text);
    } catch (const std::exception& e) {
      problem = e.what();
      s.values.clear();
      s.others = nlohmann::json::object();
    }
  }
  if (problem.empty()) return;
  s.unreadable = problem;
  Log::error("Prefs: " + file().string() + " cannot be read (" + problem +
             "); starting with no preferences; the file is kept and moved aside before the next write");
}

fs::path asideName() {
  char stamp[32] = "time";
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  fs::path aside = file().string() + ".unreadable-" + stamp;
  for (int n = 2; fs::exists(fs::symlink_status(aside)); ++n)
    aside = file().string() + ".unreadable-" + stamp + "-" + std::to_string(n);
  return aside;
}

// False, with the reason in writeError, when the file was not written.
bool writeFile(const std::string& text) {
  auto& s = state();
  std::error_code ec;
  fs::create_directories(file().parent_path(), ec);
  struct stat now {};
  if (!s.unreadable.empty() && ::stat(file().c_str(), &now) == 0 && s.unreadableFile.second != 0 &&
      std::pair(now.st_dev, now.st_ino) != s.unreadableFile)
    s.unreadable.clear();  // another process replaced it meanwhile: theirs is whole, nothing to keep
  if (!s.unreadable.empty()) {
    const fs::path aside = asideName();
    fs::rename(file(), aside, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
      s.writeError = "could not move the unreadable " + file().string() + " aside: " + ec.message();
      return false;
    }
    if (!ec)  // else it is gone already (another process moved it aside or replaced it)
      Log::error("Prefs: the unreadable " + file().string() + " (" + s.unreadable + ") was moved to " + aside.string());
    s.unreadable.clear();
  }
  // A name of this write's own beside the file: other processes saving at once never share it.
  std::string tmp = file().string() + ".tmp-XXXXXX";
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    s.writeError = "could not write a temporary file beside " + file().string() + ": " + std::strerror(errno);
    return false;
  }
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  std::string_view rest = text;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  const int writeErrno = rest.empty() ? 0 : errno;
  const bool closed = ::close(fd) == 0;  // a full disk may only show here
  if (!rest.empty() || !closed) {
    const int error = !rest.empty() ? writeErrno : errno;
    s.writeError = "could not write " + tmp + ": " + std::strerror(error ? error : ENOSPC);
    fs::remove(tmp, ec);
    return false;
  }
  fs::rename(tmp, file(), ec);  // atomic: a reader sees the old file or the new one, whole
  if (ec) {
    s.writeError = "could not replace " + file().string() + ": " + ec.message();
    fs::remove(tmp, ec);
    return false;
  }
  s.writeError.clear();  // this write holds every earlier change too
  return true;
}

void save() {
  auto& s = state();
  if (s.memoryOnly) return;
  nlohmann::json doc = s.others;
  for (const auto& [k, v] : s.values) doc[k] = v;
  if (!writeFile(doc.dump(2) + "\n")) Log::error("Prefs: " + s.writeError + "; the change is kept in memory only");
}
}  // namespace

std::optional<int> getInt(std::string_view key) {
  load();
  auto& v = state().values;
  if (auto it = v.find(key); it != v.end()) return it->second;
  return std::nullopt;
}

int getInt(std::string_view key, int fallback) { return getInt(key).value_or(fallback); }

void setInt(std::string_view key, int value) {
  load();
  auto& s = state();
  const auto it = s.values.find(key);
  // The same value again writes nothing (a read-only data folder stays fine), unless the last
  // write failed and the file is behind.
  if (it != s.values.end() && it->second == value && s.writeError.empty()) return;
  s.values[std::string(key)] = value;
  s.others.erase(std::string(key));
  save();
}

void reload() { state().loaded = false; }

void keepInMemory(bool memoryOnly) {
  state().memoryOnly = memoryOnly;
  reload();
}

const std::string& writeError() { return state().writeError; }

}  // namespace eng::Prefs
