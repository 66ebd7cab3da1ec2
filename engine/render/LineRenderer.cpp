// LineRenderer: points to layout pixels, then one mitred stroke.

#include "engine/render/LineRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Tessellate.h"

namespace eng {

void LineRenderer::emit(DrawContext& ctx) const {
  const Color c = drawnColor();
  if (points.size() < 2 || c.a <= 0) return;
  std::vector<Vec2> pixels;
  pixels.reserve(points.size());
  for (const Vec3& p : points) pixels.push_back(ctx.toPixels(useWorldSpace ? p : object().transformPoint(p)));
  tessellate::stroke(ctx.begin(), pixels, loop, width * ctx.pixelsPerUnit(), c);
}

}  // namespace eng
