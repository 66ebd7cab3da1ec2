// PageMgr: the marker of the page root; the first one registers, a later one destroys its object.
// It has no behaviour of its own. Main thread only.
#pragma once

#include "game/framework/SceneSingleton.h"

#include <string_view>

namespace ember {

class PageMgr final : public SceneSingleton<PageMgr> {
 public:
  static constexpr std::string_view kTypeName = "PageMgr";
  static PageMgr* instance() { return Instance(); }
};

}  // namespace ember
