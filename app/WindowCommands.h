// WindowCommands: the subcommands that open SDL (play, shot) live in the program emberark-window,
// built beside emberark. emberark lists them and runs that program for them (WindowCommands.cpp),
// so that its tools (trace, check-config) start without loading SDL and the libraries SDL loads.
#pragma once

#include "app/SceneOptions.h"

#include <string>

namespace app {

inline constexpr const char* kWindowProgram = "emberark-window";  // in emberark's own folder

inline std::string playUsage() { return std::string(kSceneOptionsUsage) + "  open the game window"; }
inline std::string shotUsage() {
  return std::string("--out FILE.png ") + kSceneOptionsUsage + "  render offscreen to a 1920x1080 PNG";
}

}  // namespace app
