// Sprites: path resolution through Resources, decoding through the ImageLoader, and the cache.

#include "engine/render/Sprites.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/ImageLoader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace eng::Sprites {

namespace fs = std::filesystem;

namespace {
// Resolves asset paths to files, decodes them through the installed loader and caches the sprites
// by the path asked for. The mutex guards only the map; resolving and decoding run outside it.
// Loading a folder collects file names first and then sends each through the single load, so both
// ways share the same cached sprites.
struct Cache {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
};
Cache& cache() {
  static Cache c;
  return c;
}

std::shared_ptr<const Sprite> decode(const fs::path& file, std::string_view path) {
  ImageLoader* loader = imageLoader();
  if (!loader) {
    Log::error("Sprites: no image loader for \"" + std::string(path) +
               "\"; construct an SDL backend or call eng::installSdlImageLoader first");
    return nullptr;
  }
  std::shared_ptr<Image> image = loader->load(file);
  if (!image) return nullptr;
  // Named after the file without folder or extension; the default rect makes it cover the whole
  // image.
  return std::make_shared<const Sprite>(file.stem().string(), std::move(image));
}

// Compares whole path parts, so "UI/../x" is refused while "UI..old" passes. An empty folder is
// refused too, which includes "/" once loadAll has stripped its slashes.
bool safeFolder(const std::string& folder) {
  if (folder.empty() || folder.front() == '/' || folder.find('\\') != std::string::npos) return false;
  for (const auto& part : fs::path(folder))
    if (part == "..") return false;
  return true;
}
}  // namespace

std::shared_ptr<const Sprite> load(std::string_view path) {
  auto& c = cache();
  {
    std::lock_guard lock(c.mutex);
    if (auto it = c.sprites.find(path); it != c.sprites.end()) return it->second;
  }
  const fs::path file = Resources::resolve(path, {".png", ".svg"});
  if (file.empty()) return nullptr;
  auto sprite = decode(file, path);
  // Failures are not cached, so a path can succeed later, for example once a loader is installed.
  if (sprite) {
    std::lock_guard lock(c.mutex);
    c.sprites.emplace(std::string(path), sprite);
  }
  return sprite;
}

std::vector<std::shared_ptr<const Sprite>> loadAll(std::string_view folder) {
  std::vector<std::string> names;
  std::string prefix(folder);
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  if (!safeFolder(prefix)) {
    Log::error("Sprites: refused folder \"" + prefix + "\": asset paths are relative and stay under the assets root");
    return {};
  }
  const fs::path dir = Resources::root() / prefix;
  std::error_code ec;
  // The error_code form reports a missing folder as false instead of throwing.
  if (!fs::is_directory(dir, ec)) return {};
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const auto ext = entry.path().extension();
    if (entry.is_regular_file(ec) && (ext == ".png" || ext == ".svg")) names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  // unique removes only neighbouring repeats, so the sort has to come first.
  names.erase(std::unique(names.begin(), names.end()), names.end());  // a.png beside a.svg: the PNG wins in load
  std::vector<std::shared_ptr<const Sprite>> out;
  // Files that fail to decode are left out, so the list holds no null entries.
  for (const auto& name : names)
    if (auto s = load(prefix + "/" + name)) out.push_back(std::move(s));
  return out;
}

void clearCache() {
  std::lock_guard lock(cache().mutex);
  cache().sprites.clear();
}

}  // namespace eng::Sprites
