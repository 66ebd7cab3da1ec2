// SceneOptions: parsing and building the scene that `play` and `shot` show.

#include "app/SceneOptions.h"

#include "engine/canvas/TextScene.h"
#include "engine/core/App.h"
#include "engine/core/Errors.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/PrimitivesScene.h"

#include "app/LevelShot.h"
#include "game/config/DecimalText.h"
#include "game/config/ShownText.h"
#include "game/config/Tables.h"
#include "game/content/GameScene.h"
#include "game/platform/PrivacyPanel.h"
#include "game/platform/StandInTapService.h"
#include "game/platform/TapManager.h"
#include "game/run/RAM.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <unistd.h>

namespace app {

namespace {
// Seeds are held as std::uint32_t, so this bound (4294967295) keeps the cast in readSceneOption
// from losing bits.
constexpr std::int64_t kMaxSeed = std::numeric_limits<std::uint32_t>::max();
constexpr std::int64_t kMaxFrames = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMaxSceneIndex = std::numeric_limits<int>::max();

// The options that consume the argument after them. One missing here comes back from
// readSceneOption as nullopt, which the commands print as an unknown argument; one added here also
// needs its own branch there, or it is read as a frame count.
bool takesValue(const std::string& option) {
  return option == "--scene" || option == "--level" || option == "--seed" || option == "--frames" ||
         option == "--page" || option == "--platform" || option == "--tap-script";
}

bool namedScene(const std::string& scene) { return scene == "primitives" || scene == "text"; }

// The game's scenes read the assets folder: refuse to start without a usable one, naming it.
void checkAssets() {
  const std::filesystem::path root = eng::Resources::root();
  const std::string where = "the assets folder " + ember::cfg::shownText(root.string());
  // Asked before is_empty, which throws a filesystem_error of its own for a folder it cannot read,
  // without the hint about EMBERARK_ASSETS.
  if (const std::string problem = ember::cfg::listFolderProblem(root); !problem.empty())
    throw std::runtime_error(where + " " + problem + "; set EMBERARK_ASSETS to the game's assets folder");
  if (std::filesystem::is_empty(root))
    throw std::runtime_error(where + " is empty; set EMBERARK_ASSETS to the game's assets folder");
  ember::cfg::loadTablesFromFolder(root / "Config" / "Json");  // a table fault names its file here
}
}  // namespace

std::string valueError(const std::string& option, const std::string& value, std::int64_t lo, std::int64_t hi,
                       std::int64_t& out) {
  const ember::cfg::DecimalValue parsed = ember::cfg::parseDecimal(value, lo, hi);
  if (parsed.fault != ember::cfg::DecimalValue::Fault::None)
    return ember::cfg::decimalFaultText(option, value, parsed, lo, hi);
  // Written only on success, so a refused value leaves the caller's default as it was.
  out = parsed.value;
  return "";
}

std::string sizeError(const std::string& option, const std::string& value, PixelSize& out) {
  // Splits at the first x: "2400x1080" gives "2400" and "1080", while "1x2x3" gives "1" and "2x3",
  // which then fails as a height.
  const std::size_t x = value.find('x');
  if (x == std::string::npos)
    return option + " takes WIDTHxHEIGHT in pixels (like 2400x1080), got " + ember::cfg::shownText(value);
  std::int64_t sides[2] = {0, 0};
  const std::string parts[2] = {value.substr(0, x), value.substr(x + 1)};
  const char* names[2] = {"width", "height"};
  for (int i = 0; i < 2; ++i) {
    // The side's name joins the option's, so the message tells which half was wrong.
    const std::string error = valueError(option + " " + names[i], parts[i], 1, kMaxPixelSide, sides[i]);
    if (!error.empty()) return error;
  }
  // Assigned only once both sides have passed: a good width with a bad height changes nothing.
  // Both are at most kMaxPixelSide, so the casts to int fit.
  out = {static_cast<int>(sides[0]), static_cast<int>(sides[1])};
  return "";
}

// On return i stands on the last argument consumed, so the caller's own ++i reaches the next
// option: for "--seed 7" at index 0, i ends at 1. An option given twice keeps the later value.
std::optional<std::string> readSceneOption(std::span<const std::string> args, std::size_t& i, SceneOptions& o) {
  const std::string& a = args[i];
  if (a == "--react" || a == "--tap-quiet" || a == "--agreed") {
    (a == "--react" ? o.react : a == "--tap-quiet" ? o.tapQuiet : o.agreed) = true;
    return "";
  }
  if (!takesValue(a)) return std::nullopt;
  // Only the end of the list counts as a missing value. The next argument is taken as it stands,
  // even one starting with "--".
  if (i + 1 >= args.size()) return a + " needs a value";
  const std::string& v = args[++i];
  std::int64_t n = 0;
  if (a == "--platform") {
    if (v != "default" && v != "taptap") return "--platform takes default or taptap, got " + ember::cfg::shownText(v);
    o.platform = v;
    return "";
  }
  if (a == "--tap-script") {
    try {
      // Parsed only to catch a bad script while the command line is read, before any window opens.
      // The text itself is stored, and setUpPlatformScene parses it again.
      ember::StandInTapScript::Parse(v);
    } catch (const std::invalid_argument& e) {
      return e.what();
    }
    o.tapScript = v;
    return "";
  }
  if (a == "--scene" || a == "--level" || a == "--page") {
    // An empty string in SceneOptions means "not given", so storing one would silently drop the
    // option and show another scene.
    if (v.empty())
      return a +
             (a == "--scene"   ? " takes a scene NAME"
              : a == "--level" ? " takes a LevelID"
                               : " takes a page NAME") +
             ", got an empty one";
    (a == "--scene" ? o.scene : a == "--level" ? o.level : o.page) = v;
    return "";
  }
  if (a == "--seed") {
    std::string error = valueError(a, v, 0, kMaxSeed, n);
    if (error.empty()) o.seed = static_cast<std::uint32_t>(n);
    return error;
  }
  // Only --frames is left here. Its range starts at 1 because 0 in SceneOptions stands for the
  // command's own default.
  std::string error = valueError(a, v, 1, kMaxFrames, n);
  if (error.empty()) o.frames = n;
  return error;
}

// Runs after the whole command line has been read, so the order of the options does not matter.
// The first conflict found is the one reported.
std::string checkSceneOptions(const SceneOptions& o) {
  if (o.react && o.level.empty()) return "--react needs --level ID (the level whose reaction is shown)";
  if (!o.level.empty() && !o.scene.empty()) return "give --scene or --level, not both";
  if (!o.page.empty() && o.level.empty()) return "--page needs --level ID (pages are the game scene's)";
  if (!o.scene.empty() && !namedScene(o.scene)) {
    const ember::cfg::DecimalValue index = ember::cfg::parseDecimal(o.scene, 0, kMaxSceneIndex);
    // A number too large gets the range message, since it was clearly meant as an index; other
    // text, like "menu", is reported as an unknown scene.
    if (index.fault == ember::cfg::DecimalValue::Fault::OutOfRange)
      return ember::cfg::decimalFaultText("--scene", o.scene, index, 0, kMaxSceneIndex);
    if (index.fault != ember::cfg::DecimalValue::Fault::None)
      return "unknown scene " + ember::cfg::shownText(o.scene) + "; give \"primitives\", \"text\" or a scene index";
  }
  // Keeps the three ways of choosing a scene apart, which lets setUpScene and describeScene test
  // the platform first without hiding a level or scene.
  if (!o.platform.empty() && (!o.scene.empty() || !o.level.empty())) return "--platform shows the game scene itself";
  if ((!o.tapScript.empty() || o.tapQuiet) && o.platform != "taptap")
    return "--tap-script and --tap-quiet need --platform taptap";
  if (o.agreed && !o.scene.empty()) return "--agreed is for the game scene, not with --scene";
  return "";
}

namespace {

// A variable that is set but empty counts as unset.
std::string setting(const char* name, std::string placeholder) {
  const char* value = std::getenv(name);
  return value && *value ? std::string(value) : placeholder;
}

// The game scene as a released build starts it: the account service (the stand-in here), the
// consent, the menu. Registered by its index, so the lose page's restart reloads it the same way.
void setUpPlatformScene(eng::World& world, const SceneOptions& o, bool privateData) {
  // Must come before setInt, or the consent of --agreed would go to the player's own preferences.
  if (privateData) eng::Prefs::keepInMemory(true);  // no file: a killed shot leaves nothing behind
  if (o.agreed) eng::Prefs::setInt(ember::PrivacyPanel::_privacyKey, 1);
  ember::TapSettings tap{.clientId = setting("EMBERARK_TAP_CLIENT_ID", std::string(18, '0')),
                         .clientToken = setting("EMBERARK_TAP_CLIENT_TOKEN", std::string(40, '0')),
                         .sdkLogging = !o.tapQuiet};
  // The service is configured before the scene is loaded below, so it is in place when the scene
  // starts.
  ember::TapManager::Configure(std::move(tap),
                               std::make_shared<ember::StandInTapService>(ember::StandInTapScript::Parse(o.tapScript)));
  checkAssets();
  // The platform is captured by value because this function runs again on each reload and must not
  // depend on o still existing.
  ember::RegisterGameScene([platform = o.platform] {
    ember::GameSceneSettings settings = ember::LoadGameSceneSettings();
    // Without --platform, the value from LoadGameSceneSettings stands.
    if (!platform.empty())
      settings.platform = platform == "taptap" ? ember::EPlatform::TapTap : ember::EPlatform::Default;
    return settings;
  });
  world.loadSceneNow(ember::kGameSceneIndex);
}

// A level is always shown on some page: with no tab current no page root has left the view, and
// every page would show at once.
std::string levelPage(const SceneOptions& o) {
  if (!o.page.empty()) return o.page;
  // With --react the default is the reactor page, because setUpLevelShot presses the real start
  // button only when that page is current.
  return std::string(o.react ? ember::RAM::ENGINEROOMPAGE : ember::RAM::NAVIGATIONPAGE);
}
}  // namespace

void setUpScene(eng::World& world, const SceneOptions& o, bool privateData) {
  if (!o.platform.empty() || (o.scene.empty() && o.level.empty())) {
    setUpPlatformScene(world, o, privateData);
    return;
  }
  if (privateData) eng::Prefs::keepInMemory(true);  // no file: a killed shot leaves nothing behind
  if (!o.level.empty()) {
    checkAssets();
    setUpLevelShot(world, o.level, o.react, o.seed, privateData, levelPage(o), o.agreed);
    return;
  }
  if (o.scene == "primitives") {
    world.batch([] { eng::buildPrimitivesScene(); });
  } else if (o.scene == "text") {
    world.batch([] { eng::buildTextScene(); });
  } else {
    const ember::cfg::DecimalValue index = ember::cfg::parseDecimal(o.scene, 0, kMaxSceneIndex);
    // The commands have already refused such a name through checkSceneOptions; this covers a
    // caller that did not. Only the scene is passed on, so no other option can change the message.
    if (index.fault != ember::cfg::DecimalValue::Fault::None)
      throw eng::UsageError(checkSceneOptions({.scene = o.scene}));
    checkAssets();
    // Registers the game scene only when its index is still free, so an earlier registration keeps
    // its settings.
    if (!eng::Scenes::has(ember::kGameSceneIndex)) ember::RegisterGameScene();  // --scene 0
    world.loadSceneNow(static_cast<int>(index.value));
  }
}

// Tests in the same order as setUpScene, so the text names what was built. The page comes from
// levelPage, so a defaulted one is named too: --level 2_1_0 --react gives "level 2_1_0, page
// ENGINEROOM, reacting".
std::string describeScene(const SceneOptions& o) {
  if (!o.platform.empty())
    return "game on " + o.platform +
           (o.tapScript.empty() ? "" : " (" + ember::cfg::shownText(o.tapScript, false) + ")");
  if (!o.level.empty())
    return "level " + ember::cfg::shownText(o.level, false) + ", page " + ember::cfg::shownText(levelPage(o), false) +
           (o.react ? ", reacting" : "");
  if (!o.scene.empty()) return o.scene;
  return "the game (start-up panels, then the main menu)";
}

}  // namespace app
