// CanvasText: layout cache keyed on the text, the style and the rectangle's width.

#include "engine/canvas/CanvasText.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "engine/text/Fonts.h"

namespace eng {

TextStyle CanvasText::style() const {
  const float width = rectTransform().rect().w;
  return TextStyle{
      .size = size, .bold = bold, .align = align, .boxWidth = wrap ? std::max(width, 0.0f) : 0, .richText = richText};
}

const TextLayout& CanvasText::layout() const { return m_layout.get(text, style()); }

float CanvasText::preferredHeight() const { return layout().height; }

float CanvasText::preferredWidth() const {
  TextStyle s = style();
  s.boxWidth = 0;
  return layoutText(text, s).width;
}

Vec2 CanvasText::layoutTopLeft() const {
  const Rect r = rectTransform().rect();
  const TextLayout& l = layout();
  const float free = r.h - l.height;
  const float down = verticalAlign == VAlign::Top ? 0 : verticalAlign == VAlign::Middle ? free / 2 : free;
  // Without wrapping the layout's own frame is its widest line: place that frame by the alignment.
  float left = r.x;
  if (!wrap) left += align == HAlign::Left ? 0 : align == HAlign::Center ? (r.w - l.width) / 2 : r.w - l.width;
  return {left, r.y + r.h - down};
}

std::optional<std::string> CanvasText::linkAt(Vec2 screenPoint) const {
  const Vec2 local = rectTransform().screenToLocal(screenPoint);
  const Vec2 tl = layoutTopLeft();
  return layout().linkAt({local.x - tl.x, tl.y - local.y});
}

void CanvasText::paint(CanvasPainter& painter) const {
  const Vec2 tl = object().transformPoint(Vec3(layoutTopLeft())).xy();
  painter.text(layout(), color, tl, object().lossyScale().y);
}

}  // namespace eng
