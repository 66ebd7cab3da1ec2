// SpriteRenderer: draws a sprite at its object, sized by the sprite (pixels / pixelsPerUnit) times
// the object's scale, turned with it, around the sprite's pivot. The colour (alpha included)
// multiplies the sprite. Nothing is drawn without a sprite. A line icon is a SpriteRenderer showing
// an SVG sprite (white strokes, e.g. "Image/Icons/atom") tinted with Palette::bright.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string_view>

namespace eng {

class SpriteRenderer final : public Drawable {
 public:
  static constexpr std::string_view kTypeName = "SpriteRenderer";

  std::shared_ptr<const Sprite> sprite;
  Color color;  // white, opaque by default

  void emit(DrawContext& ctx) const override;
};

}  // namespace eng
