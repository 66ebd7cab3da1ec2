// RectMask: cuts the drawing of every element below its object to its rectangle, and keeps the
// pointer from hitting the parts that are cut away. A scroll view's viewport carries one.
#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace eng {

class RectMask final : public Component {
 public:
  static constexpr std::string_view kTypeName = "RectMask";
};

}  // namespace eng
