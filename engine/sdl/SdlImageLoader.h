// SdlImageLoader: decodes PNG and SVG files with SDL_image into RGBA Images for the render module.
// Needs no window or SDL_Init. Every SDL backend installs it; tests and tools may install it alone.
#pragma once

#include "engine/render/ImageLoader.h"

namespace eng {

class SdlImageLoader final : public ImageLoader {
 public:
  std::shared_ptr<Image> load(const std::filesystem::path& file) override;
};

void installSdlImageLoader();  // sets an SdlImageLoader as the process-wide loader

}  // namespace eng
