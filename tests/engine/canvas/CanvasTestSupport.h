// Small builders shared by the canvas tests: a canvas on the headless 1920x1080 screen and
// elements placed by their screen rectangle (canvas units equal screen pixels at scale 1).
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"

#include <string>

namespace eng::test {

// An element anchored at the parent's bottom-left corner, covering x, y, w, h of the parent.
inline RectTransform* placed(const std::string& name, Object* parent, Rect r) {
  RectTransform* rt = RectTransform::create(name, parent);
  rt->setAnchors({0, 0}, {0, 0});
  rt->setPivot({0, 0});
  rt->setSizeDelta(r.size());
  rt->setAnchoredPosition(r.min());
  return rt;
}

// The same with an image on it, so the pointer can hit it.
inline RectTransform* placedImage(const std::string& name, Object* parent, Rect r) {
  RectTransform* rt = placed(name, parent, r);
  rt->object().addComponent<CanvasImage>();
  return rt;
}

}  // namespace eng::test
