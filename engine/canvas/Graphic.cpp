// Graphic: the RectTransform check shared by every canvas element.

#include "engine/canvas/Graphic.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Errors.h"
#include "engine/core/Object.h"

#include <string>

namespace eng {

RectTransform& Graphic::rectTransform() const {
  auto* r = object().getComponent<RectTransform>();
  if (!r)
    throw UsageError("canvas element on \"" + object().name() +
                     "\" has no RectTransform; make its object with RectTransform::create");
  return *r;
}

void Graphic::onCreate() { rectTransform(); }

}  // namespace eng
