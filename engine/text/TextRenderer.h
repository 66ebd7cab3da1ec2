// TextRenderer: text drawn in the world, sorted with the sprites by sorting layer and order.
// Sizes in world units; the object's position is the box's anchor point chosen by the two
// alignments (Left: the box's left edge, Top: its first line's top), scaled with the object.
// The layout is cached and redone only when the text or a layout field changed.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextLayoutCache.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng {

class TextRenderer final : public Drawable {
 public:
  static constexpr std::string_view kTypeName = "TextRenderer";

  std::string text;         // UTF-8, "\n" breaks lines, rich-text tags unless richText is off
  float size = 0.36f;       // world units per em (36 layout pixels at the default camera)
  Color color{1, 1, 1, 1};  // colour and alpha; <color> tags keep this alpha as their ceiling
  bool bold = false;
  bool richText = true;
  HAlign align = HAlign::Left;
  VAlign verticalAlign = VAlign::Top;
  float boxWidth = 0;     // world units; 0 = no wrapping
  float lineSpacing = 1;  // each line's height over the font's line height

  // The current layout in local units (y down from the box top). Valid until a field changes.
  const TextLayout& layout() const;
  float preferredHeight(float width) const;
  // The link under a world point, or none.
  std::optional<std::string> linkAt(Vec3 worldPoint) const;
  // Local point of the layout's top-left corner.
  Vec2 boxTopLeft() const;

  void emit(DrawContext& ctx) const override;

 private:
  TextStyle style() const;
  mutable TextLayoutCache m_layout;
};

}  // namespace eng
