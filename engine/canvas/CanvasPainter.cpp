// CanvasPainter: y flip, clipping and the quad commands of canvas elements.

#include "engine/canvas/CanvasPainter.h"

#include "engine/text/TextDrawing.h"

namespace eng {

// Turns y-up screen rectangles into the y-down layout pixels of the draw list and adds them as
// quads or text, cut to the current clip. The clip is stored already converted and stays in force
// for later calls until setClip replaces it; nullopt lifts it.
void CanvasPainter::setClip(std::optional<Rect> screenClip) {
  m_clip = screenClip ? std::optional<Rect>(toLayoutPixels(*screenClip)) : std::nullopt;
}

void CanvasPainter::fillRect(Rect screen, Color color) {
  if (color.a <= 0) return;
  Rect q = toLayoutPixels(screen);
  Vec2 uv0{0, 0}, uv1{1, 1};
  if (m_clip && !clipQuad(q, uv0, uv1, *m_clip)) return;
  m_ctx.begin().addRect(q.x, q.y, q.w, q.h, color);
}

void CanvasPainter::sprite(Rect screen, const Sprite& s, Color color) {
  if (color.a <= 0 || !s.image()) return;
  Rect q = toLayoutPixels(screen);
  const float iw = static_cast<float>(s.image()->width()), ih = static_cast<float>(s.image()->height());
  const IntRect r = s.rect();
  // The sprite's pixel rectangle as fractions of its image: x 64 and w 32 in an image 256 wide
  // give u from 0.25 to 0.375.
  Vec2 uv0{r.x / iw, r.y / ih}, uv1{(r.x + r.w) / iw, (r.y + r.h) / ih};
  if (m_clip && !clipQuad(q, uv0, uv1, *m_clip)) return;
  const Vec2 corners[4] = {{q.x, q.y}, {q.x + q.w, q.y}, {q.x + q.w, q.y + q.h}, {q.x, q.y + q.h}};
  m_ctx.begin(s.image()).addQuad(corners, color, uv0, uv1);
}

void CanvasPainter::text(const TextLayout& layout, Color color, Vec2 topLeft, float scale) {
  const TextPlacement at{
      .origin = {topLeft.x, m_screen.y - topLeft.y}, .scale = scale, .clip = m_clip ? &*m_clip : nullptr};
  drawText(layout, color, at, m_ctx);
}

}  // namespace eng
