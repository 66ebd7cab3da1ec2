// SceneOptions: the scene choice that `play` and `shot` share: --scene NAME (primitives, text or
// a scene index), or --level ID [--react] [--seed N] [--page NAME] for the game scene with a level
// entered (and a page selected through its tab), and --frames N. Each command parses its own extra options first and
// hands the rest here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng {
class World;
}

namespace app {

struct SceneOptions {
  std::string scene;   // empty: the game from its main menu
  std::string level;   // a LevelID of the chapter; empty: no level entered
  bool react = false;  // with level: start its reaction
  std::string page;    // with level: the page whose tab is selected ("ENGINEROOM", ...); empty: none
  std::uint32_t seed = 1;
  long long frames = 0;  // 0: the command's own default
};

inline constexpr const char* kSceneOptionsUsage =
    "[--scene NAME | --level ID [--react] [--seed N] [--page NAME]] [--frames N]";

// Reads the option at args[i] (and its value, advancing i). nullopt: not a scene option. A string:
// the error to print (empty when it was read).
std::optional<std::string> readSceneOption(std::span<const std::string> args, std::size_t& i, SceneOptions& options);
// The error when the options do not fit together, or empty.
std::string checkSceneOptions(const SceneOptions& options);
// Builds what the options name. privateData: preferences go to a temporary folder (shots).
void setUpScene(eng::World& world, const SceneOptions& options, bool privateData);
// "level cross, reacting", "primitives", "0".
std::string describeScene(const SceneOptions& options);

bool parseCount(const std::string& text, long long& out);

}  // namespace app
