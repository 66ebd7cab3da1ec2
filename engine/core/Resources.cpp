// Resources: the assets root, the text cache and the template registry.

#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#ifndef ENG_DEFAULT_ASSETS_DIR
// Maps extensionless asset paths to files under one root and caches their text; it also keeps
// builder functions by path and runs them to make object trees. One function-local state holds the
// root, the cache and the builders. A text load asks the cache first, then resolve checks the path
// and probes the extensions in order. instantiate runs its builder inside World::batch, so
// creation hooks wait until the tree stands.
#define ENG_DEFAULT_ASSETS_DIR "assets"
#endif

namespace eng::Resources {

namespace fs = std::filesystem;

namespace {
struct State {
  fs::path root;
  std::map<std::string, std::shared_ptr<const TextAsset>, std::less<>> texts;
  std::map<std::string, TemplateBuilder, std::less<>> templates;
};
State& state() {
  static State s;
  return s;
}

fs::path defaultRoot() {
  // An empty variable counts as unset.
  if (const char* env = std::getenv("EMBERARK_ASSETS"); env && *env) return env;
  std::error_code ec;
  // Where this link can't be read, ec is set and the compiled-in directory is used.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && fs::is_directory(exe.parent_path() / "assets")) return exe.parent_path() / "assets";
  return ENG_DEFAULT_ASSETS_DIR;
}

// An asset path is relative, forward-slashed and never climbs out of the root.
bool safeAssetPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  // Whole segments are compared: "a/../b" is refused, "a..b" passes.
  for (const auto& part : fs::path(path))
    if (part == "..") return false;
  return true;
}
}  // namespace

void setRoot(fs::path r) {
  state().root = std::move(r);
  // Cache keys are asset paths without the root, so old entries would hide the new root's files.
  clearCache();
}

const fs::path& root() {
  auto& s = state();
  if (s.root.empty()) s.root = defaultRoot();
  return s.root;
}

fs::path resolve(std::string_view path, std::initializer_list<std::string_view> extensions) {
  if (!safeAssetPath(path)) {
    Log::error("Resources: refused \"" + std::string(path) +
               "\": asset paths are relative and stay under the assets root");
    return {};
  }
  for (auto ext : extensions) {
    // Appended, not replaced: "a.b" becomes "a.b.json".
    fs::path file = root() / (std::string(path) + std::string(ext));
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return file;
  }
  return {};
}

std::shared_ptr<const TextAsset> loadText(std::string_view path) {
  auto& s = state();
  if (auto it = s.texts.find(path); it != s.texts.end()) return it->second;
  const fs::path file = resolve(path, {".json", ".txt", ".bytes"});
  // A miss is not cached, so a file added later is found by the next call.
  if (file.empty()) return nullptr;
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream text;
  text << in.rdbuf();
  auto asset = std::make_shared<TextAsset>();
  asset->name = fs::path(path).filename().string();
  asset->text = text.str();
  s.texts.emplace(std::string(path), asset);
  return asset;
}

// Callers that hold a TextAsset keep it; the next loadText reads the file again.
void clearCache() { state().texts.clear(); }

void registerTemplate(std::string path, TemplateBuilder builder) {
  state().templates[std::move(path)] = std::move(builder);
}

bool hasTemplate(std::string_view path) { return state().templates.contains(path); }

Object* instantiate(std::string_view path, Object* parent) {
  auto& s = state();
  auto it = s.templates.find(path);
  if (it == s.templates.end()) return nullptr;
  Object* made = nullptr;
  const TemplateBuilder builder = it->second;  // a copy: a builder may register templates
  world().batch([&] { made = builder(parent); });
  return made;
}

}  // namespace eng::Resources
