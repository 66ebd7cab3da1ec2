// Glow: the disc-and-halo images and their cache.

#include "engine/render/Glow.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace eng::Glow {

namespace {
using Key = std::tuple<int, int, int>;  // radius, halo, halo alpha in 1/255
std::map<Key, std::shared_ptr<const Image>>& cache() {
  static std::map<Key, std::shared_ptr<const Image>> c;
  return c;
}

std::shared_ptr<const Image> make(int radius, int halo, float haloAlpha) {
  const int outer = radius + halo;
  const int size = 2 * outer + 2;  // one spare pixel a side keeps the soft edge inside
  auto img = std::make_shared<Image>(size, size, "glow");
  const float c = static_cast<float>(size) / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c);
      const float disc = std::clamp(static_cast<float>(radius) + 0.5f - d, 0.0f, 1.0f);  // 1 px soft edge
      float glow = 0;
      if (halo > 0 && d > radius) {
        const float t = std::clamp(1 - (d - static_cast<float>(radius)) / static_cast<float>(halo), 0.0f, 1.0f);
        glow = haloAlpha * (1 - (1 - t) * (1 - t));  // flat near the disc, soft at the rim
      }
      const float a = std::max(disc, glow);
      img->setPixel(x, y, Image::pack(255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255))));
    }
  return img;
}
}  // namespace

std::shared_ptr<const Image> image(float radius, float halo, float haloAlpha) {
  const int r = std::max(1, static_cast<int>(std::lround(radius)));
  const int h = std::max(0, static_cast<int>(std::lround(halo)));
  const int a = std::clamp(static_cast<int>(std::lround(haloAlpha * 255)), 0, 255);
  auto& c = cache();
  const Key key{r, h, a};
  if (auto it = c.find(key); it != c.end()) return it->second;
  auto img = make(r, h, static_cast<float>(a) / 255);
  c.emplace(key, img);
  return img;
}

void clearCache() { cache().clear(); }

}  // namespace eng::Glow
