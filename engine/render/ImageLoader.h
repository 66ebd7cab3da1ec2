// ImageLoader: decodes an image file (PNG, SVG) into an Image. The render module only knows this
// interface; the SDL module installs the SDL_image implementation (eng::installSdlImageLoader,
// done by every SDL backend). Without a loader, sprite loading logs an error and gives nullptr.
#pragma once

#include "engine/render/Image.h"

#include <filesystem>
#include <memory>

namespace eng {

class ImageLoader {
 public:
  virtual ~ImageLoader() = default;
  // The decoded file, or nullptr after logging why (unreadable, not an image). Any thread.
  virtual std::shared_ptr<Image> load(const std::filesystem::path& file) = 0;
};

// The process-wide loader; null until one is installed. Installing replaces the previous one,
// which it returns (so a scope can put it back).
std::shared_ptr<ImageLoader> setImageLoader(std::shared_ptr<ImageLoader> loader);
ImageLoader* imageLoader();  // valid until the next setImageLoader

}  // namespace eng
