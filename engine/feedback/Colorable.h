// Colorable: anything a colour or alpha feedback can tint. Drawing components (sprites, text,
// ...) implement it next to eng::Component; the feedback keeps the component by Ref and reaches
// the colour through this interface. Main thread only.
#pragma once

#include "engine/core/Math.h"

namespace eng {

class Colorable {
 public:
  virtual ~Colorable() = default;
  virtual Color color() const = 0;
  virtual void setColor(Color color) = 0;  // red, green, blue and alpha, 0..1
};

}  // namespace eng
