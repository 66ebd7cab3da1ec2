// Image: pixel storage and the never-repeating ids the texture caches key on.

#include "engine/render/Image.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace eng {

namespace {
// Takes a fresh number for every image built and keeps the rule the rest of the class indexes by:
// the vector holds exactly width * height pixels, row after row. The sized constructor delegates
// to the checking one, so both pass the same test. The two pixel accessors then need only a bounds
// check.
std::uint64_t nextImageId() {
  static std::atomic<std::uint64_t> counter{1};
  return counter++;
}
}  // namespace

Image::Image(int width, int height, std::vector<std::uint32_t> pixels, std::string name)
    : m_width(width), m_height(height), m_pixels(std::move(pixels)), m_name(std::move(name)), m_id(nextImageId()) {
  // Tests m_pixels because the parameter has been moved from. The sign tests run first, so a
  // negative side never reaches the casts, which would turn it into a huge number.
  if (width < 0 || height < 0 || m_pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    throw UsageError("Image \"" + m_name + "\": " + std::to_string(m_pixels.size()) + " pixels for " +
                     std::to_string(width) + "x" + std::to_string(height) + "; give width*height pixels");
}

// Clamping to 0 keeps a negative side from asking for a vast vector; the delegate still gets the
// raw sides and throws UsageError.
Image::Image(int width, int height, std::string name)
    : Image(width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(std::max(width, 0)) *
                                       static_cast<std::size_t>(std::max(height, 0))),
            std::move(name)) {}

std::uint32_t Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height)
    throw std::out_of_range("Image::pixel(" + std::to_string(x) + ", " + std::to_string(y) + ") outside " +
                            std::to_string(m_width) + "x" + std::to_string(m_height));
  // In a 4x3 image, (1, 2) is element 2 * 4 + 1 = 9.
  return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
}

void Image::setPixel(int x, int y, std::uint32_t rgba) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height)
    throw std::out_of_range("Image::setPixel(" + std::to_string(x) + ", " + std::to_string(y) + ") outside " +
                            std::to_string(m_width) + "x" + std::to_string(m_height));
  m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)] = rgba;
}

}  // namespace eng
