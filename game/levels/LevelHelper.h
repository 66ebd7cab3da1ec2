// LevelHelper: static facade of the scene's LevelManager (reached through Mgr).
#pragma once

#include <string_view>

namespace ember {

class LevelHelper {
 public:
  static void SetChapter(std::string_view id);
};

}  // namespace ember
