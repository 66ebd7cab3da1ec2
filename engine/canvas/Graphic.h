// Graphic: the base of canvas elements that draw (image, text) and that the pointer can hit.
// Drawn by its canvas in hierarchy order (parents under children, earlier siblings under later
// ones); the topmost raycast target under the pointer takes a press. Needs a RectTransform on
// its object (RectTransform::create makes one).
#pragma once

#include "engine/canvas/CanvasPainter.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class RectTransform;

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};    // colour and alpha
  bool raycastTarget = true;  // false: the pointer passes through to what is below

  // Throws UsageError when the object has no RectTransform.
  RectTransform& rectTransform() const;
  virtual void paint(CanvasPainter& painter) const = 0;

 protected:
  void onCreate() override;  // checks the RectTransform early, where the mistake is made
};

}  // namespace eng
