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
  // --platform default|taptap: the game scene on that platform kind. TapTap's account service is
  // the stand-in, scripted by --tap-script (see StandInTapScript), its own logging on with
  // --tap-log; the client id and token come from EMBERARK_TAP_CLIENT_ID and _TOKEN (placeholders
  // when unset). --agreed stores the privacy consent first.
  std::string platform;
  std::string tapScript;
  bool tapLog = false;
  bool agreed = false;
};

inline constexpr const char* kSceneOptionsUsage =
    "[--scene NAME | --level ID [--react] [--seed N] [--page NAME] | --platform default|taptap [--tap-script TEXT] "
    "[--tap-log] [--agreed]] [--frames N]";

// Reads the option at args[i] (and its value, advancing i). nullopt: not a scene option. A string:
// the error to print (empty when it was read).
std::optional<std::string> readSceneOption(std::span<const std::string> args, std::size_t& i, SceneOptions& options);
// The error when the options do not fit together, or empty.
std::string checkSceneOptions(const SceneOptions& options);
// Builds what the options name; a game scene first checks the assets folder and its tables
// (eng::UsageError or cfg::TableFormatError naming the folder or file). privateData: preferences stay in memory, no
// file (shots).
void setUpScene(eng::World& world, const SceneOptions& options, bool privateData);
// "level cross, reacting", "primitives", "0".
std::string describeScene(const SceneOptions& options);

// The error for an option's value that is no decimal integer in [lo, hi] ("--seed 5000000000 is
// out of range [0, 4294967295]"), or empty with the value in out.
std::string valueError(const std::string& option, const std::string& value, std::int64_t lo, std::int64_t hi,
                       std::int64_t& out);

}  // namespace app
