// FrameRenderer: outline in local units, through the transform, then fill and stroke.

#include "engine/render/FrameRenderer.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Tessellate.h"

namespace eng {

namespace {
constexpr float kAligned = 1e-3f;  // pixels

bool near(float a, float b) { return std::fabs(a - b) < kAligned; }
}  // namespace

void FrameRenderer::emit(DrawContext& ctx) const {
  // cutCornerRect works y down; flipping y keeps "top" the top of the screen.
  std::vector<Vec2> outline = tessellate::cutCornerRect({0, 0}, size, cut, corners);
  const Object& o = object();
  for (Vec2& p : outline) p = ctx.toPixels(o.transformPoint(Vec3{p.x, -p.y, 0}));

  if (fillColor.a > 0) {
    // Unturned, unmirrored and evenly scaled frames (nearly all) fill as rects, which the software
    // renderer draws many times faster than triangles; the rest as a fan.
    const Vec2 tl = ctx.toPixels(o.transformPoint({-size.x / 2, size.y / 2}));
    const Vec2 tr = ctx.toPixels(o.transformPoint({size.x / 2, size.y / 2}));
    const Vec2 br = ctx.toPixels(o.transformPoint({size.x / 2, -size.y / 2}));
    const Vec3 scale = o.lossyScale();
    if (near(tl.y, tr.y) && near(tr.x, br.x) && br.x > tl.x && br.y > tl.y && near(scale.x, scale.y)) {
      DrawCommand rects, corners3;
      tessellate::fillCutCornerRect(rects, corners3, (tl + br) / 2, br - tl, cut * ctx.pixelsPerUnit() * scale.x,
                                    corners, fillColor);
      ctx.add(std::move(rects));
      ctx.add(std::move(corners3));
    } else {
      tessellate::fillConvex(ctx.begin(), outline, fillColor);
    }
  }
  if (lineWidth <= 0 || lineColor.a <= 0) return;
  const float ppu = ctx.pixelsPerUnit() * o.lossyScale().x;
  const float widthPx = lineWidth * ctx.pixelsPerUnit();
  DrawCommand& cmd = ctx.begin();
  if (dash > 0 && gap > 0) {
    for (const auto& piece : tessellate::dashes(outline, true, dash * ppu, gap * ppu))
      tessellate::stroke(cmd, piece, false, widthPx, lineColor);
  } else {
    tessellate::stroke(cmd, outline, true, widthPx, lineColor);
  }
}

}  // namespace eng
