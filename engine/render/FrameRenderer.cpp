// FrameRenderer: outline in local units, through the transform, then fill and stroke.

#include "engine/render/FrameRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Tessellate.h"

#include <cmath>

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

  // Unturned, unmirrored and evenly scaled frames (nearly all) draw as rects, which the software
  // renderer fills many times faster than triangles; the rest as a fan and mitred strokes.
  const Vec2 tl = ctx.toPixels(o.transformPoint({-size.x / 2, size.y / 2}));
  const Vec2 tr = ctx.toPixels(o.transformPoint({size.x / 2, size.y / 2}));
  const Vec2 br = ctx.toPixels(o.transformPoint({size.x / 2, -size.y / 2}));
  const Vec3 scale = o.lossyScale();
  const bool aligned = near(tl.y, tr.y) && near(tr.x, br.x) && br.x > tl.x && br.y > tl.y && near(scale.x, scale.y);

  if (fillColor.a > 0) {
    if (aligned) {
      DrawCommand rects, cornerTris;
      tessellate::fillCutCornerRect(rects, cornerTris, (tl + br) / 2, br - tl, cut * ctx.pixelsPerUnit() * scale.x,
                                    corners, fillColor);
      ctx.add(std::move(rects));
      ctx.add(std::move(cornerTris));
    } else {
      tessellate::fillConvex(ctx.begin(), outline, fillColor);
    }
  }
  if (lineWidth <= 0 || lineColor.a <= 0) return;
  const float dashScale = ctx.pixelsPerUnit() * scale.x;
  const float widthPx = lineWidth * ctx.pixelsPerUnit();
  std::vector<std::vector<Vec2>> pieces;
  const bool dashed = dash > 0 && gap > 0;
  if (dashed)
    pieces = tessellate::dashes(outline, true, dash * dashScale, gap * dashScale);
  else
    pieces.push_back(outline);
  DrawCommand rects, others;
  for (const auto& piece : pieces) {
    if (aligned)
      tessellate::strokeAsRects(rects, others, piece, !dashed, widthPx, lineColor);
    else
      tessellate::stroke(others, piece, !dashed, widthPx, lineColor);
  }
  ctx.add(std::move(rects));
  ctx.add(std::move(others));
}

}  // namespace eng
