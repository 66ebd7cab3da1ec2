// HintMgr: the scene's place for hints; it has no behaviour yet. Main thread only.
#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace ember {

class HintMgr final : public eng::Component {
 public:
  static constexpr std::string_view kTypeName = "HintMgr";
};

}  // namespace ember
