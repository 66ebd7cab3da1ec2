// FrameRenderer: outline in local units, through the transform, then fill and stroke.

#include "engine/render/FrameRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Tessellate.h"

namespace eng {

void FrameRenderer::emit(DrawContext& ctx) const {
  // cutCornerRect works y down; flipping y keeps "top" the top of the screen.
  std::vector<Vec2> outline = tessellate::cutCornerRect({0, 0}, size, cut, corners);
  const Object& o = object();
  for (Vec2& p : outline) p = ctx.toPixels(o.transformPoint(Vec3{p.x, -p.y, 0}));

  if (fillColor.a > 0) tessellate::fillConvex(ctx.begin(), outline, fillColor);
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
