// ILayoutUnit: what a layout tells about the space it takes. Implemented by SimLayout_Tw; nothing in
// the game reads a layout through it yet.
#pragma once

#include "engine/core/Math.h"

namespace ember {

class ILayoutUnit {
 public:
  virtual ~ILayoutUnit() = default;
  virtual eng::Vec3 Center() const = 0;  // local position of the layout object
  virtual float Width() const = 0;       // local units, from the last ordering
  virtual float Height() const = 0;
};

}  // namespace ember
