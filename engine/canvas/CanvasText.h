// CanvasText: text on the screen canvas, wrapped to its rectangle's width and aligned in it.
// Sizes in canvas units. Rich-text links can be hit-tested with a screen point; the preferred
// height is what the text needs at the rectangle's current width (a scroll content sizes by it).
// Text past the bottom of the rectangle still draws, as the designs let labels overflow.
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextLayoutCache.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng {

class CanvasText final : public Graphic {
 public:
  static constexpr std::string_view kTypeName = "CanvasText";

  std::string text;  // UTF-8; "\n" breaks lines; tags unless richText is off
  float size = 36;   // canvas units per em
  bool bold = false;
  bool richText = true;
  bool wrap = true;  // false: lines break only at "\n"
  HAlign align = HAlign::Left;
  VAlign verticalAlign = VAlign::Top;

  // Valid until a field or the rectangle's width changes.
  const TextLayout& layout() const;
  float preferredHeight() const;  // at the rectangle's current width
  float preferredWidth() const;   // unwrapped: the widest line
  // The id of the link under the screen point, or none.
  std::optional<std::string> linkAt(Vec2 screenPoint) const;

  void paint(CanvasPainter& painter) const override;

 private:
  TextStyle style() const;
  Vec2 layoutTopLeft() const;  // local point of the layout's top-left
  mutable TextLayoutCache m_layout;
};

}  // namespace eng
