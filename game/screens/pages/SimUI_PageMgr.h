// SimUI_PageMgr: the marker of the page root; the first one registers, a later one destroys its object.
// It has no behaviour of its own. Main thread only.
#pragma once

#include "game/framework/SceneSingleton.h"

#include <string_view>

namespace ember {

class SimUI_PageMgr final : public SceneSingleton<SimUI_PageMgr> {
 public:
  static constexpr std::string_view kTypeName = "SimUI_PageMgr";
  static SimUI_PageMgr* instance() { return Instance(); }
};

}  // namespace ember
