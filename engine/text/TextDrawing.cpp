// drawText: glyph lookup, whole-pixel placement and batching by page.

#include "engine/text/TextDrawing.h"

#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

#include <cmath>
#include <vector>

namespace eng {

namespace {
struct Quad {
  Rect box;
  Vec2 uvMin, uvMax;
  Color color;
};
struct Batch {
  int page;
  std::vector<Quad> quads;
};
}  // namespace

bool clipQuad(Rect& q, Vec2& uvMin, Vec2& uvMax, const Rect& clip) {
  const Rect c = intersect(q, clip);
  if (c.w <= 0 || c.h <= 0) return false;
  const Vec2 uvSize = uvMax - uvMin;
  const Vec2 lo{(c.x - q.x) / q.w, (c.y - q.y) / q.h};
  const Vec2 hi{(c.x + c.w - q.x) / q.w, (c.y + c.h - q.y) / q.h};
  uvMax = {uvMin.x + uvSize.x * hi.x, uvMin.y + uvSize.y * hi.y};
  uvMin = {uvMin.x + uvSize.x * lo.x, uvMin.y + uvSize.y * lo.y};
  q = c;
  return true;
}

namespace {

// False when the atlas started afresh during the lookups (nothing was appended then).
bool drawOnce(GlyphSource* source, const TextLayout& layout, Color textColor, const TextPlacement& at,
              DrawContext& ctx) {
  std::vector<Batch> batches;
  const std::uint64_t generation = source->generation();
  for (const LaidGlyph& g : layout.glyphs) {
    if (utf8::isSpace(g.code)) continue;
    const Color color = drawColor(g.tagColor, textColor);
    if (color.a <= 0) continue;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(g.size * at.scale)));
    const GlyphBitmap bmp = source->glyph(g.code, pixelSize, g.bold);
    if (bmp.page < 0) continue;
    // Whole pixels: a glyph rasterised at its own size and not resampled stays sharp.
    const float x = std::round(at.origin.x + g.x * at.scale + bmp.offset.x);
    const float y = std::round(at.origin.y + g.baseline * at.scale + bmp.offset.y);
    Quad q{{x, y, static_cast<float>(bmp.rect.w), static_cast<float>(bmp.rect.h)},
           {static_cast<float>(bmp.rect.x), static_cast<float>(bmp.rect.y)},
           {static_cast<float>(bmp.rect.x + bmp.rect.w), static_cast<float>(bmp.rect.y + bmp.rect.h)},
           color};
    if (at.clip && !clipQuad(q.box, q.uvMin, q.uvMax, *at.clip)) continue;
    Batch* batch = nullptr;
    for (auto& b : batches)
      if (b.page == bmp.page) batch = &b;
    if (!batch) batch = &batches.emplace_back(Batch{bmp.page, {}});
    batch->quads.push_back(q);
  }
  if (source->generation() != generation) return false;  // the early page indices are void
  // Pages are taken after every lookup: a glyph added above is in the image handed out here.
  for (const Batch& b : batches) {
    auto image = source->page(b.page);
    if (!image) continue;
    const float iw = static_cast<float>(image->width()), ih = static_cast<float>(image->height());
    DrawCommand& cmd = ctx.begin(image);
    cmd.vertices.reserve(b.quads.size() * 4);
    cmd.indices.reserve(b.quads.size() * 6);
    for (const Quad& q : b.quads) {
      const Vec2 corners[4] = {{q.box.x, q.box.y},
                               {q.box.x + q.box.w, q.box.y},
                               {q.box.x + q.box.w, q.box.y + q.box.h},
                               {q.box.x, q.box.y + q.box.h}};
      cmd.addQuad(corners, q.color, {q.uvMin.x / iw, q.uvMin.y / ih}, {q.uvMax.x / iw, q.uvMax.y / ih});
    }
  }
  return true;
}

}  // namespace

void drawText(const TextLayout& layout, Color textColor, const TextPlacement& at, DrawContext& ctx) {
  GlyphSource* source = Fonts::glyphs();
  if (!source || layout.glyphs.empty()) return;
  // Once more after an atlas reset; a text that alone overfills the atlas is left out.
  if (!drawOnce(source, layout, textColor, at, ctx)) drawOnce(source, layout, textColor, at, ctx);
}

}  // namespace eng
