// SegmentStrip: segment placement, the reveal test and the rectangles drawn.

#include "game/ui/SegmentStrip.h"

#include <cmath>

namespace ember {

eng::Vec3 SegmentStrip::SegmentCentre(int index) const {
  const float along = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
  const eng::Vec3 offset = vertical ? eng::Vec3{0, along, 0} : eng::Vec3{along, 0, 0};
  return object().position() + offset;
}

// Strictly inside: a mask of no length (an empty bar) covers nothing, even a centre on its edge.
bool SegmentStrip::IsLit(int index) const {
  if (!reveal) return false;
  const eng::Vec3 c = SegmentCentre(index);
  const eng::Vec3 at = reveal->position();
  const eng::Vec3 scale = reveal->lossyScale();
  const float halfW = std::fabs(revealSize.x * scale.x) / 2;
  const float halfH = std::fabs(revealSize.y * scale.y) / 2;
  return std::fabs(c.x - at.x) < halfW && std::fabs(c.y - at.y) < halfH;
}

int SegmentStrip::LitCount() const {
  int lit = 0;
  for (int i = 0; i < count; ++i)
    if (IsLit(i)) ++lit;
  return lit;
}

void SegmentStrip::emit(eng::DrawContext& ctx) const {
  if (count <= 0) return;
  eng::DrawCommand& rects = ctx.begin();
  for (int i = 0; i < count; ++i) {
    const eng::Vec3 c = SegmentCentre(i);
    const eng::Vec2 tl = ctx.toPixels(c + eng::Vec3{-segmentSize.x / 2, segmentSize.y / 2, 0});
    const eng::Vec2 br = ctx.toPixels(c + eng::Vec3{segmentSize.x / 2, -segmentSize.y / 2, 0});
    const eng::Color colour = IsLit(i) ? litColor : unlitColor;
    if (colour.a > 0) rects.addRect(tl.x, tl.y, br.x - tl.x, br.y - tl.y, colour);
  }
}

}  // namespace ember
