// SdlImageLoader: IMG_Load, then a copy into the render module's RGBA layout.

#include "engine/sdl/SdlImageLoader.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace eng {

std::shared_ptr<Image> SdlImageLoader::load(const std::filesystem::path& file) {
  SDL_Surface* decoded = IMG_Load(file.string().c_str());
  if (!decoded) {
    Log::error("image \"" + file.string() + "\" does not decode: " + IMG_GetError());
    return nullptr;
  }
  // RGBA32 is bytes R, G, B, A in memory whatever the machine's byte order: Image's packing.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (!rgba) {
    Log::error("image \"" + file.string() + "\" cannot be converted to RGBA: " + SDL_GetError());
    return nullptr;
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  auto image = std::make_shared<Image>(rgba->w, rgba->h, std::move(pixels), file.stem().string());
  SDL_FreeSurface(rgba);
  return image;
}

void installSdlImageLoader() { setImageLoader(std::make_shared<SdlImageLoader>()); }

}  // namespace eng
