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
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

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

// The file's text, or why it cannot be had; none when there is no file.
std::optional<std::string> readFile(std::string& problem) {
  std::error_code ec;
  const fs::file_status status = fs::status(file(), ec);
  if (status.type() == fs::file_type::not_found) return std::nullopt;
  if (status.type() != fs::file_type::regular) {
    problem = "not a regular file";
    return std::nullopt;
  }
  if (fs::file_size(file(), ec) > kMaxBytes) {
    problem = "larger than " + std::to_string(kMaxBytes) + " bytes";
    return std::nullopt;
  }
  std::ifstream in(file(), std::ios::binary);
  if (!in) {
    problem = std::strerror(errno);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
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
  if (!s.unreadable.empty()) {
    const fs::path aside = asideName();
    fs::rename(file(), aside, ec);
    if (ec) {
      s.writeError = "could not move the unreadable " + file().string() + " aside: " + ec.message();
      return false;
    }
    Log::error("Prefs: the unreadable " + file().string() + " (" + s.unreadable + ") was moved to " + aside.string());
    s.unreadable.clear();
  }
  const fs::path tmp = file().string() + ".tmp";
  std::FILE* out = std::fopen(tmp.c_str(), "wb");
  if (!out) {
    s.writeError = "could not write " + tmp.string() + ": " + std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  const bool closed = std::fclose(out) == 0;  // a full disk may only show here
  if (!written || !closed) {
    s.writeError = "could not write " + tmp.string() + ": " + std::strerror(errno);
    fs::remove(tmp, ec);
    return false;
  }
  fs::rename(tmp, file(), ec);
  if (ec) {
    s.writeError = "could not replace " + file().string() + ": " + ec.message();
    return false;
  }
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

bool hasKey(std::string_view key) { return getInt(key).has_value(); }

void setInt(std::string_view key, int value) {
  load();
  state().values[std::string(key)] = value;
  state().others.erase(std::string(key));
  save();
}

void deleteKey(std::string_view key) {
  load();
  auto& s = state();
  const bool had = s.values.erase(std::string(key)) > 0;
  const bool hadOther = s.others.erase(std::string(key)) > 0;
  if (had || hadOther) save();
}

void reload() { state().loaded = false; }

void keepInMemory(bool memoryOnly) {
  state().memoryOnly = memoryOnly;
  reload();
}

const std::string& writeError() { return state().writeError; }

}  // namespace eng::Prefs
