// LevelHelper: static facade of the scene's LevelManager (reached through Mgr). Without one, an
// error line and nothing else.
#pragma once

#include <string_view>

namespace ember {

class Level_V2;

class LevelHelper {
 public:
  static void SetChapter(std::string_view id);
  static void EnterLevel(Level_V2& level);  // nothing in the game calls it
};

}  // namespace ember
