// ImageLoader: the process-wide slot for the backend's decoder.

#include "engine/render/ImageLoader.h"

namespace eng {

namespace {
std::shared_ptr<ImageLoader>& loaderSlot() {
  static std::shared_ptr<ImageLoader> loader;
  return loader;
}
}  // namespace

void setImageLoader(std::shared_ptr<ImageLoader> loader) { loaderSlot() = std::move(loader); }
ImageLoader* imageLoader() { return loaderSlot().get(); }

}  // namespace eng
