// RunStart: the model part of the main menu's start button: clears the game-over flag, seeds the
// game's generator, gives the player the ship "Ship_Example" and loads the chapter "2". The
// button adds the story and the tutorial steps; the trace tool calls this alone.
#pragma once

#include <cstdint>

namespace ember {

class RunStart {
 public:
  static constexpr const char* kShip = "Ship_Example";
  static constexpr const char* kChapter = "2";

  static void StartRun(std::uint32_t seed);
};

}  // namespace ember
