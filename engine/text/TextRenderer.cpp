// TextRenderer: layout cache, anchoring and emission through drawText.

#include "engine/text/TextRenderer.h"

#include "engine/core/Object.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextDrawing.h"

namespace eng {

// Places the component's text in the world through one cached layout. style() gathers the layout
// fields the cache compares, so drawing and link lookup share a layout until one of them or the
// font changes. boxTopLeft() ties layout space, y down, to local space, y up.
TextStyle TextRenderer::style() const {
  return TextStyle{.size = size,
                   .bold = bold,
                   .align = align,
                   .boxWidth = boxWidth,
                   .richText = richText,
                   .lineSpacing = lineSpacing};
}

const TextLayout& TextRenderer::layout() const { return m_layout.get(text, style()); }

// Lays the text out afresh on each call and leaves the cached layout alone.
float TextRenderer::preferredHeight(float width) const { return eng::preferredHeight(text, style(), width); }

Vec2 TextRenderer::boxTopLeft() const {
  const TextLayout& l = layout();
  const float w = boxWidth > 0 ? boxWidth : l.width;
  const float left = align == HAlign::Left ? 0 : align == HAlign::Center ? -w / 2 : -w;
  // With y up, Middle over a height of 2 puts the top at 1.
  const float top = verticalAlign == VAlign::Top ? 0 : verticalAlign == VAlign::Middle ? l.height / 2 : l.height;
  return {left, top};
}

std::optional<std::string> TextRenderer::linkAt(Vec3 worldPoint) const {
  const Vec2 local = object().inverseTransformPoint(worldPoint).xy();
  const Vec2 tl = boxTopLeft();
  // A top of 1 and a local y of 0.25 give 0.75 down the layout.
  return layout().linkAt({local.x - tl.x, tl.y - local.y});
}

void TextRenderer::emit(DrawContext& ctx) const {
  if (!ctx.camera()) return;
  const TextLayout& l = layout();
  const Vec2 tl = boxTopLeft();
  const TextPlacement at{.origin = ctx.toPixels(object().transformPoint(Vec3(tl))),
                         .scale = ctx.pixelsPerUnit() * object().lossyScale().y};
  drawText(l, color, at, ctx);
}

}  // namespace eng
