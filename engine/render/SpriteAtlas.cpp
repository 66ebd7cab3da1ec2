// SpriteAtlas: parses the JSON sheet, loads its image once and cuts the sprites.

#include "engine/render/SpriteAtlas.h"

#include "engine/core/Errors.h"
#include "engine/core/Resources.h"
#include "engine/render/AssetFormatError.h"
#include "engine/render/Sprites.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>

namespace eng {

namespace fs = std::filesystem;

namespace {
// Turns a JSON sheet into named sprites that share one decoded image, and remembers the result by
// asset path. A load looks in the mutex-guarded map, then resolves and parses the sheet outside
// the lock, then stores the atlas. The field helpers take the sheet's file name and a prefix such
// as "sprites[3]." so that an error points at the exact entry.
struct Cache {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> atlases;
};
Cache& cache() {
  static Cache c;
  return c;
}

const nlohmann::json& field(const nlohmann::json& obj, const std::string& key, const std::string& file,
                            const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) throw AssetFormatError(file, where + key, "missing");
  return *it;
}

// Takes only JSON integers: 64 passes, 64.0 throws.
int intField(const nlohmann::json& obj, const std::string& key, const std::string& file, const std::string& where) {
  const auto& v = field(obj, key, file, where);
  if (!v.is_number_integer()) throw AssetFormatError(file, where + key, "expected an integer, got " + v.dump());
  return v.get<int>();
}

// Only a missing key gives the fallback; a present value of the wrong type still throws.
float floatField(const nlohmann::json& obj, const std::string& key, float fallback, const std::string& file,
                 const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  if (!it->is_number()) throw AssetFormatError(file, where + key, "expected a number, got " + it->dump());
  return it->get<float>();
}

std::shared_ptr<const SpriteAtlas> parse(const fs::path& sheet, std::string_view path) {
  const std::string file = sheet.string();
  std::ifstream in(sheet, std::ios::binary);
  // With exceptions switched off, bad JSON comes back as a discarded value, which the next line
  // turns into an AssetFormatError.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw AssetFormatError(file, "(document)", "not a JSON object");

  const auto& imageName = field(doc, "image", file, "");
  if (!imageName.is_string()) throw AssetFormatError(file, "image", "expected a string");
  // Keeps the path up to and including its last slash: "SpriteAtlas/UI/Icons" gives
  // "SpriteAtlas/UI/", and a path without a slash gives an empty folder.
  const std::string folder =
      std::string(path.substr(0, path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1));
  // Goes through the sprite cache, so an image already loaded under this path is not decoded
  // again.
  auto whole = Sprites::load(folder + imageName.get<std::string>());
  if (!whole)
    throw AssetFormatError(file, "image", "\"" + imageName.get<std::string>() + "\" is missing or does not decode");
  const float ppu = floatField(doc, "pixelsPerUnit", Sprite::kDefaultPixelsPerUnit, file, "");

  const auto& list = field(doc, "sprites", file, "");
  if (!list.is_array()) throw AssetFormatError(file, "sprites", "expected an array");
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string where = "sprites[" + std::to_string(i) + "].";
    const auto& s = list.at(i);
    if (!s.is_object()) throw AssetFormatError(file, "sprites[" + std::to_string(i) + "]", "expected an object");
    const auto& name = field(s, "name", file, where);
    if (!name.is_string()) throw AssetFormatError(file, where + "name", "expected a string");
    IntRect rect{intField(s, "x", file, where), intField(s, "y", file, where), intField(s, "w", file, where),
                 intField(s, "h", file, where)};
    const Vec2 pivot{floatField(s, "pivotX", 0.5f, file, where), floatField(s, "pivotY", 0.5f, file, where)};
    // Must come before the Sprite is built, because Sprite reads a zero width or height as "the
    // whole image" and would accept it.
    if (rect.w <= 0 || rect.h <= 0) throw AssetFormatError(file, where + "w", "width and height must be above 0");
    try {
      // Each cut holds the same image pointer, which keeps the pixels alive even after the caches
      // are cleared.
      auto sprite = std::make_shared<const Sprite>(name.get<std::string>(), whole->image(), rect, ppu, pivot);
      // emplace leaves the first entry in place and reports false for a repeated name.
      if (!sprites.emplace(name.get<std::string>(), std::move(sprite)).second)
        throw AssetFormatError(file, where + "name", "\"" + name.get<std::string>() + "\" appears twice");
    } catch (const UsageError& e) {
      throw AssetFormatError(file, where + "x", e.what());  // the rect leaves the image
    }
  }
  return std::make_shared<const SpriteAtlas>(std::move(sprites));
}
}  // namespace

std::shared_ptr<const SpriteAtlas> SpriteAtlas::load(std::string_view path) {
  auto& c = cache();
  {
    std::lock_guard lock(c.mutex);
    if (auto it = c.atlases.find(path); it != c.atlases.end()) return it->second;
  }
  const fs::path sheet = Resources::resolve(path, {".json"});
  // Neither a missing sheet nor one that throws in parse is cached, so the next call tries the
  // file again.
  if (sheet.empty()) return nullptr;
  auto atlas = parse(sheet, path);
  std::lock_guard lock(c.mutex);
  c.atlases.emplace(std::string(path), atlas);
  return atlas;
}

// Atlases still held by callers live on; the next load of a path reads its sheet again. The image
// sprite stays in the separate Sprites cache.
void SpriteAtlas::clearCache() {
  std::lock_guard lock(cache().mutex);
  cache().atlases.clear();
}

std::shared_ptr<const Sprite> SpriteAtlas::sprite(std::string_view name) const {
  auto it = m_sprites.find(name);
  return it == m_sprites.end() ? nullptr : it->second;
}

// The order comes from the map, which is sorted by name.
std::vector<std::string> SpriteAtlas::names() const {
  std::vector<std::string> out;
  for (const auto& [name, s] : m_sprites) out.push_back(name);
  return out;
}

}  // namespace eng
