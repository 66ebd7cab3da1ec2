// RAM: the game's fixed numbers and page names used by the screens, plus the deepest planet
// depth, which loading a chapter sets. Page names are the identity of the five screens.
#pragma once

#include <string_view>

namespace ember {

struct RAM {
  static constexpr std::string_view NAVIGATIONPAGE = "NAVIGATION";      // bridge
  static constexpr std::string_view ENGINEROOMPAGE = "ENGINEROOM";      // reactor
  static constexpr std::string_view ENGINEERROOMPAGE = "ENGINEERROOM";  // plugin room
  static constexpr std::string_view MAINMENUPAGE = "MAINMENU";
  static constexpr std::string_view LABPAGE = "LAB";

  static inline int MAX_PLANET_DEPTH = 3;  // process-wide; set when the level manager loads a chapter

  static constexpr float BALL_MOVE_DURATION = 0.1f;  // seconds per particle a plugin gives out
  static constexpr int RECYCLE_ENEGRY = 4;           // (sic) energy paid for recycling a plugin
  static constexpr int CARD_IN_MAP = 1;              // planet cards on the bridge
  static constexpr float RANDOMRADIUS = 1.5f;        // world units around a cell for a ball's spot
};

}  // namespace ember
