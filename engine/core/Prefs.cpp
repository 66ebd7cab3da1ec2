// Prefs: a JSON object of integers in <data folder>/prefs.json, rewritten atomically on change.

#include "engine/core/Prefs.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace eng::Prefs {

namespace fs = std::filesystem;

namespace {
struct State {
  bool loaded = false;
  std::map<std::string, int, std::less<>> values;
};
State& state() {
  static State s;
  return s;
}
fs::path file() { return App::dataFolder() / "prefs.json"; }

void load() {
  auto& s = state();
  if (s.loaded) return;
  s.loaded = true;
  s.values.clear();
  std::ifstream in(file());
  if (!in) return;
  try {
    const auto doc = nlohmann::json::parse(in);
    for (const auto& [key, value] : doc.items())
      if (value.is_number_integer()) s.values[key] = value.get<int>();
  } catch (const std::exception& e) {
    // Keep the unreadable file for a person to look at; start from empty preferences.
    Log::error("Prefs: " + file().string() + " is not valid JSON (" + e.what() + "); starting with no preferences");
  }
}

void save() {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [k, v] : state().values) doc[k] = v;
  std::error_code ec;
  fs::create_directories(file().parent_path(), ec);
  const fs::path tmp = file().string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << doc.dump(2) << '\n';
    out.flush();
    if (!out) {
      Log::error("Prefs: could not write " + tmp.string() + "; the change is kept in memory only");
      return;
    }
  }
  fs::rename(tmp, file(), ec);
  if (ec) Log::error("Prefs: could not replace " + file().string() + ": " + ec.message());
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
  save();
}

void deleteKey(std::string_view key) {
  load();
  auto& v = state().values;
  if (auto it = v.find(key); it != v.end()) {
    v.erase(it);
    save();
  }
}

void reload() { state().loaded = false; }

}  // namespace eng::Prefs
