// CanvasPainter: what a canvas element draws with. Takes screen rectangles (pixels, y up, as the
// canvas lays them out), turns them into layout pixels for the draw list and cuts them to the
// clip of the masks above the element. Valid during one Canvas::emit.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/text/Rect.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <optional>

namespace eng {

class CanvasPainter {
 public:
  CanvasPainter(DrawContext& ctx, Vec2 screenSize) : m_ctx(ctx), m_screen(screenSize) {}

  DrawContext& context() { return m_ctx; }
  void setClip(std::optional<Rect> screenClip);  // the masks' overlap for the element being drawn
  void setSource(const Object* source) { m_ctx.setSource(source); }

  void fillRect(Rect screen, Color color);
  void sprite(Rect screen, const Sprite& sprite, Color color);
  // topLeft: screen point of the layout's top-left; scale: screen pixels per layout unit.
  void text(const TextLayout& layout, Color color, Vec2 topLeft, float scale);

  Rect toLayoutPixels(Rect screen) const { return {screen.x, m_screen.y - screen.y - screen.h, screen.w, screen.h}; }

 private:
  DrawContext& m_ctx;
  Vec2 m_screen;
  std::optional<Rect> m_clip;  // layout pixels
};

}  // namespace eng
