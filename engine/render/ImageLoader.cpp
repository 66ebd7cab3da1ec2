// ImageLoader: the process-wide slot for the backend's decoder.

#include "engine/render/ImageLoader.h"

#include <utility>

namespace eng {

namespace {
std::shared_ptr<ImageLoader>& loaderSlot() {
  static std::shared_ptr<ImageLoader> loader;
  return loader;
}
}  // namespace

std::shared_ptr<ImageLoader> setImageLoader(std::shared_ptr<ImageLoader> loader) {
  return std::exchange(loaderSlot(), std::move(loader));
}
ImageLoader* imageLoader() { return loaderSlot().get(); }

}  // namespace eng
