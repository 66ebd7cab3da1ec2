// Sprites: sprite loading by asset path without extension ("Image/UI/Panel"), from a PNG or an
// SVG file under the assets root, and every sprite of a folder. Cached: the same path gives the
// same sprite until clearCache. Decoding goes through the installed ImageLoader (the SDL one).
#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng::Sprites {

// Tries .png, then .svg. A missing file is nullptr and no log line (the caller decides what to say);
// a file that does not decode is nullptr after a logged error.
std::shared_ptr<const Sprite> load(std::string_view path);

// Every .png and .svg directly in the folder, as sprites named after their file (no extension),
// sorted by name. A missing folder gives an empty list.
std::vector<std::shared_ptr<const Sprite>> loadAll(std::string_view folder);

void clearCache();

}  // namespace eng::Sprites
