// ExtraFunction: an empty scene component, a place for extra per-scene work that was never given
// any. Its start and per-frame steps do nothing (it overrides neither, so the frame skips it). Not
// in the game scene.
#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace ember {

class ExtraFunction final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "ExtraFunction";
};

}  // namespace ember
