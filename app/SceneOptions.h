// SceneOptions: the scene choice that `play` and `shot` share: the game's first scene as a player
// meets it (on the platform of --platform), --scene NAME (primitives, text or a scene index), or
// --level ID [--react] [--seed N] [--page NAME] for the game scene with a level entered (and a page
// selected through its tab), and --frames N. Each command parses its own extra options first and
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
  // the stand-in, scripted by --tap-script (see StandInTapScript), its own logging on as the game
  // starts it and off with --tap-quiet; the client id and token come from EMBERARK_TAP_CLIENT_ID
  // and _TOKEN (placeholders when unset). --agreed stores the privacy consent first.
  std::string platform;
  std::string tapScript;
  bool tapQuiet = false;
  bool agreed = false;
};

inline constexpr const char* kSceneOptionsUsage =
    "[--scene NAME | --level ID [--react] [--seed N] [--page NAME] | --platform default|taptap [--tap-script TEXT] "
    "[--tap-quiet]] [--agreed] [--frames N]";
// The lines of --help for those options (but --frames, whose default is each command's own).
inline constexpr const char* kSceneOptionsHelp =
    "  --scene NAME   primitives, text or a scene index (default: the game's first scene, as a\n"
    "                 player meets it)\n"
    "  --level ID     the game scene with a run begun and that level entered (a LevelID, like 2_1_0)\n"
    "  --page NAME    with --level: select the page through its tab (NAVIGATION, ENGINEERROOM,\n"
    "                 ENGINEROOM, LAB, MAINMENU; default NAVIGATION, with --react ENGINEROOM)\n"
    "  --react        with --level: start the level's reaction\n"
    "  --seed N       with --level: the run's seed (default 1)\n"
    "  --platform P   the game's first scene on platform default or taptap (default: scene.json's)\n"
    "  --tap-script TEXT  with --platform taptap: what the stand-in account service answers, items\n"
    "                 split by ',' or ';' (default: account=none,login=ok,code=500):\n"
    "                   account=none|error|ID|empty  signed in at start as ID (empty: an empty id),\n"
    "                                  none, or the account cannot be read\n"
    "                   login=ok|cancel|fail|never   how the login button's sign-in ends\n"
    "                   code=N         the compliance code of every account (500 shows the game)\n"
    "                   code.ID=N      the compliance code of account ID\n"
    "                   init=fail      the service does not start\n"
    "                   logout=fail    the sign-out fails\n"
    "                   worker         answers handed over by a worker thread\n"
    "  --tap-quiet    with --platform taptap: the account service's own log lines off\n"
    "  --agreed       the privacy consent already given (the first scene or --level)\n";

// Reads the option at args[i] (and its value, advancing i). nullopt: not a scene option. A string:
// the error to print (empty when it was read).
std::optional<std::string> readSceneOption(std::span<const std::string> args, std::size_t& i, SceneOptions& options);
// The error when the options do not fit together, or empty.
std::string checkSceneOptions(const SceneOptions& options);
// Builds what the options name; a game scene first checks the assets folder and its tables
// (eng::UsageError or cfg::TableFormatError naming the folder or file). privateData: preferences stay in memory, no
// file (shots).
void setUpScene(eng::World& world, const SceneOptions& options, bool privateData);
// "level 2_1_0, reacting", "primitives", "0".
std::string describeScene(const SceneOptions& options);

// A window or picture size in pixels.
struct PixelSize {
  int width = 0;
  int height = 0;
};
inline constexpr int kMaxPixelSide = 8192;

// Reads "WxH" for option, each side in [1, kMaxPixelSide]: the error to print ("--window width 0
// is out of range [1, 8192]"), or empty with the size in out.
std::string sizeError(const std::string& option, const std::string& value, PixelSize& out);

// The error for an option's value that is no decimal integer in [lo, hi] ("--seed 5000000000 is
// out of range [0, 4294967295]"), or empty with the value in out.
std::string valueError(const std::string& option, const std::string& value, std::int64_t lo, std::int64_t hi,
                       std::int64_t& out);

}  // namespace app
