// SpriteAtlas: many sprites cut from one image, described by a JSON sheet beside it. Loaded by
// asset path without extension ("SpriteAtlas/UI/Icons" -> that path + ".json"):
//   {"image": "Icons",                     // image asset path, relative to the sheet's folder
//    "pixelsPerUnit": 100,                // optional, default 100
//    "sprites": [{"name": "Ok", "x": 0, "y": 0, "w": 64, "h": 64,   // pixels, origin top-left
//                 "pivotX": 0.5, "pivotY": 0.5}]}                     // optional, default centre
// Cached by path like Sprites::load. A bad sheet throws AssetFormatError naming file and field.
#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SpriteAtlas {
 public:
  // nullptr when no sheet has that path (no log line); throws AssetFormatError on a bad sheet or
  // an image that is missing or does not decode.
  static std::shared_ptr<const SpriteAtlas> load(std::string_view path);
  static void clearCache();

  // The sprite of that name, or nullptr when the atlas has none (the caller decides what to say).
  std::shared_ptr<const Sprite> sprite(std::string_view name) const;
  std::vector<std::string> names() const;  // sorted

  explicit SpriteAtlas(std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites)
      : m_sprites(std::move(sprites)) {}

 private:
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> m_sprites;
};

}  // namespace eng
