// CanvasImage: one quad over the element's screen rectangle.

#include "engine/canvas/CanvasImage.h"

#include "engine/canvas/RectTransform.h"

namespace eng {

void CanvasImage::paint(CanvasPainter& painter) const {
  const Rect r = rectTransform().screenRect();
  if (sprite)
    painter.sprite(r, *sprite, color);
  else
    painter.fillRect(r, color);
}

}  // namespace eng
