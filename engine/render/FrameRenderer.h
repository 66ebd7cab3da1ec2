// FrameRenderer: the shape kit's frame: a rectangle centred on its object with some corners cut,
// drawn as a solid or dashed outline, a filled panel, or both (fill under outline). Sizes in world
// units, scaled and turned with the object. Defaults draw a thin mid-green frame, no fill.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Palette.h"

#include <string_view>

namespace eng {

class FrameRenderer final : public Drawable {
 public:
  static constexpr std::string_view kTypeName = "FrameRenderer";

  // Corner bits, as the designs see them on screen.
  static constexpr unsigned kTopLeft = 1, kTopRight = 2, kBottomRight = 4, kBottomLeft = 8;
  static constexpr unsigned kAllCorners = 15;

  Vec2 size{1, 1};                  // world units
  float cut = 0;                    // world units cut off each corner in `corners`; 0 = square
  unsigned corners = kBottomRight;  // the designs' frames cut the bottom-right corner
  float lineWidth = 0.02f;          // world units; 0 = no outline
  Color lineColor = Palette::mid;
  Color fillColor{0, 0, 0, 0};  // alpha 0 = no fill
  float dash = 0;               // world units of each dash; 0 = solid outline
  float gap = 0;                // world units between dashes

  void emit(DrawContext& ctx) const override;
};

}  // namespace eng
