// Sprite: checks that the rectangle lies inside its image.

#include "engine/render/Sprite.h"

#include "engine/core/Errors.h"

namespace eng {

// Builds a sprite whose rectangle is proven to lie inside its image, so later code can divide by
// the image size and pixelsPerUnit without checking again. The image check comes first because the
// rectangle checks read its width and height.
Sprite::Sprite(std::string name, std::shared_ptr<const Image> image, IntRect rect, float pixelsPerUnit, Vec2 pivot)
    : m_name(std::move(name)), m_image(std::move(image)), m_rect(rect), m_pixelsPerUnit(pixelsPerUnit), m_pivot(pivot) {
  if (!m_image) throw UsageError("Sprite \"" + m_name + "\" without an image; load one with Sprites::load");
  // One zero side discards the whole rect, x and y included: {10, 10, 0, 5} on a 64x32 image
  // becomes {0, 0, 64, 32}.
  if (m_rect.w == 0 || m_rect.h == 0) m_rect = {0, 0, m_image->width(), m_image->height()};
  if (m_rect.x < 0 || m_rect.y < 0 || m_rect.w < 0 || m_rect.h < 0 || m_rect.x + m_rect.w > m_image->width() ||
      m_rect.y + m_rect.h > m_image->height())
    throw UsageError("Sprite \"" + m_name + "\": rect " + std::to_string(m_rect.x) + "," + std::to_string(m_rect.y) +
                     " " + std::to_string(m_rect.w) + "x" + std::to_string(m_rect.h) + " leaves its " +
                     std::to_string(m_image->width()) + "x" + std::to_string(m_image->height()) + " image");
  // Written as a negation so that NaN is refused along with zero and negatives.
  if (!(m_pixelsPerUnit > 0)) throw UsageError("Sprite \"" + m_name + "\": pixelsPerUnit must be above 0");
}

}  // namespace eng
