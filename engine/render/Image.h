// Image: a CPU-side RGBA picture (8 bits a channel, straight alpha, rows top to bottom) that
// sprites, glows and text runs point at. Backend-agnostic: the SDL renderer uploads it to a
// texture once per image id, and again when its version moved. Immutable once shared, except for
// an image its owner grows in place (a glyph atlas page): written through editPixels(), never
// where it was drawn before, so commands that point at it stay right. Hold it by
// std::shared_ptr<const Image>.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Image {
 public:
  Image(int width, int height, std::vector<std::uint32_t> pixels, std::string name = {});
  Image(int width, int height, std::string name = {});  // transparent black

  int width() const { return m_width; }
  int height() const { return m_height; }
  const std::string& name() const { return m_name; }
  // A process-wide number that never repeats: backends key their texture caches on it.
  std::uint64_t id() const { return m_id; }

  // Pixels packed as 0xAABBGGRR (bytes R, G, B, A in memory on little-endian machines).
  const std::vector<std::uint32_t>& pixels() const { return m_pixels; }
  std::uint32_t pixel(int x, int y) const;          // throws std::out_of_range outside the image
  void setPixel(int x, int y, std::uint32_t rgba);  // only before the image is shared
  // For the owner of a growing image: the pixels to write, and a new version for the backends.
  std::vector<std::uint32_t>& editPixels() {
    ++m_version;
    return m_pixels;
  }
  std::uint64_t version() const { return m_version; }  // 0 until the first edit

  static constexpr std::uint32_t pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return std::uint32_t{r} | (std::uint32_t{g} << 8) | (std::uint32_t{b} << 16) | (std::uint32_t{a} << 24);
  }

 private:
  int m_width;
  int m_height;
  std::vector<std::uint32_t> m_pixels;
  std::string m_name;
  std::uint64_t m_id;
  std::uint64_t m_version = 0;
};

}  // namespace eng
