// SpriteRenderer: one textured quad through the object's transform.

#include "engine/render/SpriteRenderer.h"

#include "engine/core/Object.h"

namespace eng {

// Builds the sprite's rectangle around its pivot in local units, moves the four corners through
// the object's transform to pixels, and adds them as one quad textured with the sprite's part of
// the image.
void SpriteRenderer::emit(DrawContext& ctx) const {
  if (!sprite || color.a <= 0) return;
  const Vec2 size = sprite->size();
  const Vec2 pivot = sprite->pivot();
  const float x0 = -pivot.x * size.x, x1 = (1 - pivot.x) * size.x;
  const float y0 = -pivot.y * size.y, y1 = (1 - pivot.y) * size.y;
  const Object& o = object();
  const Vec2 corners[4] = {ctx.toPixels(o.transformPoint({x0, y1})), ctx.toPixels(o.transformPoint({x1, y1})),
                           ctx.toPixels(o.transformPoint({x1, y0})), ctx.toPixels(o.transformPoint({x0, y0}))};
  const auto& image = *sprite->image();
  const IntRect r = sprite->rect();
  const float iw = static_cast<float>(image.width()), ih = static_cast<float>(image.height());
  DrawCommand& cmd = ctx.begin(sprite->image());
  // Texture coordinates are fractions of the whole image: rect {64, 0, 64, 64} in a 128x64 image
  // spans u 0.5 to 1 and v 0 to 1.
  cmd.addQuad(corners, color, {r.x / iw, r.y / ih}, {(r.x + r.w) / iw, (r.y + r.h) / ih});
}

}  // namespace eng
