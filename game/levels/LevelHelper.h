// LevelHelper: static facade of the scene's LevelManager (reached through Mgr).
#pragma once

#include <string_view>

namespace ember {

class Level_V2;

class LevelHelper {
 public:
  static void SetChapter(std::string_view id);
  static void EnterLevel(Level_V2& level);
};

}  // namespace ember
