// Sprite: a rectangle of an Image with its size in world units (pixels / pixelsPerUnit) and a
// pivot. An immutable asset shared by every renderer that shows it; load one with Sprites::load
// or from a SpriteAtlas.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Image.h"

#include <memory>
#include <string>

namespace eng {

struct IntRect {
  int x = 0, y = 0, w = 0, h = 0;  // pixels, origin top-left of the image
  friend constexpr bool operator==(IntRect, IntRect) = default;
};

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;  // 1920x1080 layout = 19.2 x 10.8 world units

  // The whole image by default (rect w or h of 0). Throws UsageError when rect leaves the image.
  Sprite(std::string name, std::shared_ptr<const Image> image, IntRect rect = {},
         float pixelsPerUnit = kDefaultPixelsPerUnit, Vec2 pivot = {0.5f, 0.5f});

  const std::string& name() const { return m_name; }
  const std::shared_ptr<const Image>& image() const { return m_image; }
  IntRect rect() const { return m_rect; }
  float pixelsPerUnit() const { return m_pixelsPerUnit; }
  Vec2 pivot() const { return m_pivot; }  // 0..1 of the rect, from its bottom-left corner
  Vec2 size() const { return {m_rect.w / m_pixelsPerUnit, m_rect.h / m_pixelsPerUnit}; }  // world units

 private:
  std::string m_name;
  std::shared_ptr<const Image> m_image;
  IntRect m_rect;
  float m_pixelsPerUnit;
  Vec2 m_pivot;
};

}  // namespace eng
