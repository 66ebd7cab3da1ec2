// BallsGenerator: a component of the reactor room with no fields and no behaviour; the scene carries it.
#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace ember {

class BallsGenerator final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "BallsGenerator";
};

}  // namespace ember
