// CanvasImage: a sprite stretched over its rectangle, tinted by its colour; without a sprite, a
// plain rectangle of the colour. Used for panels, frames, check marks and scrollbar handles.
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string_view>

namespace eng {

class CanvasImage final : public Graphic {
 public:
  static constexpr std::string_view kTypeName = "CanvasImage";

  std::shared_ptr<const Sprite> sprite;  // null: a filled rectangle

  void paint(CanvasPainter& painter) const override;
};

}  // namespace eng
