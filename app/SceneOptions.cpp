// SceneOptions: parsing and building the scene that `play` and `shot` show.

#include "app/SceneOptions.h"

#include "engine/canvas/TextScene.h"
#include "engine/core/App.h"
#include "engine/core/Errors.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/render/PrimitivesScene.h"

#include "app/LevelShot.h"
#include "game/content/GameScene.h"
#include "game/platform/PrivacyPanel.h"
#include "game/platform/StandInTapService.h"
#include "game/platform/TapManager.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace app {

namespace {
constexpr int kStartScene = 0;  // the game's first scene, by its index
}  // namespace

bool parseCount(const std::string& text, long long& out) {
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

std::optional<std::string> readSceneOption(std::span<const std::string> args, std::size_t& i, SceneOptions& o) {
  const std::string& a = args[i];
  const bool hasValue = i + 1 < args.size();
  if (a == "--react" || a == "--tap-log" || a == "--agreed") {
    (a == "--react" ? o.react : a == "--tap-log" ? o.tapLog : o.agreed) = true;
    return "";
  }
  if (!hasValue || (a != "--scene" && a != "--level" && a != "--seed" && a != "--frames" && a != "--platform" &&
                    a != "--tap-script"))
    return std::nullopt;
  const std::string& v = args[++i];
  long long n = 0;
  if (a == "--platform") {
    if (v != "default" && v != "taptap") return "--platform takes default or taptap, got \"" + v + "\"";
    o.platform = v;
  } else if (a == "--tap-script") {
    try {
      ember::StandInTapScript::Parse(v);
    } catch (const std::invalid_argument& e) {
      return e.what();
    }
    o.tapScript = v;
  } else if (a == "--scene") {
    o.scene = v;
  } else if (a == "--level") {
    o.level = v;
  } else if (a == "--seed") {
    if (!parseCount(v, n) || n < 0 || n > 4294967295LL)
      return "--seed takes a whole number from 0 to 4294967295, got \"" + v + "\"";
    o.seed = static_cast<std::uint32_t>(n);
  } else {
    if (!parseCount(v, n) || n < 1) return "--frames takes a whole number of 1 or more, got \"" + v + "\"";
    o.frames = n;
  }
  return "";
}

std::string checkSceneOptions(const SceneOptions& o) {
  if (o.react && o.level.empty()) return "--react needs --level ID (the level whose reaction is shown)";
  if (!o.level.empty() && !o.scene.empty()) return "give --scene or --level, not both";
  if (!o.platform.empty() && (!o.scene.empty() || !o.level.empty())) return "--platform shows the game scene itself";
  if ((!o.tapScript.empty() || o.tapLog) && o.platform != "taptap")
    return "--tap-script and --tap-log need --platform taptap";
  if (o.agreed && o.platform.empty()) return "--agreed needs --platform";
  return "";
}

namespace {

std::string setting(const char* name, std::string placeholder) {
  const char* value = std::getenv(name);
  return value && *value ? std::string(value) : placeholder;
}

void setUpPlatformScene(eng::World& world, const SceneOptions& o, bool privateData) {
  if (privateData) {
    const auto data = std::filesystem::temp_directory_path() / ("emberark-shot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    eng::App::setDataFolder(data);
  }
  if (o.agreed) eng::Prefs::setInt(ember::PrivacyPanel::_privacyKey, 1);
  ember::TapSettings tap{.clientId = setting("EMBERARK_TAP_CLIENT_ID", std::string(18, '0')),
                         .clientToken = setting("EMBERARK_TAP_CLIENT_TOKEN", std::string(40, '0')),
                         .sdkLogging = o.tapLog};
  ember::TapManager::Configure(std::move(tap),
                               std::make_shared<ember::StandInTapService>(ember::StandInTapScript::Parse(o.tapScript)));
  ember::GameSceneSettings settings = ember::LoadGameSceneSettings();
  settings.platform = o.platform == "taptap" ? ember::EPlatform::TapTap : ember::EPlatform::Default;
  world.batch([&] { ember::BuildGameScene(settings); });
}

}  // namespace

void setUpScene(eng::World& world, const SceneOptions& o, bool privateData) {
  if (!o.platform.empty()) {
    setUpPlatformScene(world, o, privateData);
    return;
  }
  if (!o.level.empty()) {
    setUpLevelShot(world, o.level, o.react, o.seed, privateData);
    return;
  }
  const std::string scene = !o.scene.empty()                ? o.scene
                            : eng::Scenes::has(kStartScene) ? std::to_string(kStartScene)
                                                            : "primitives";
  long long index = 0;
  if (scene == "primitives")
    world.batch([] { eng::buildPrimitivesScene(); });
  else if (scene == "text")
    world.batch([] { eng::buildTextScene(); });
  else if (parseCount(scene, index))
    world.loadSceneNow(static_cast<int>(index));
  else
    throw eng::UsageError("unknown scene \"" + scene + "\"; give \"primitives\", \"text\" or a scene index");
}

std::string describeScene(const SceneOptions& o) {
  if (!o.platform.empty()) return "game on " + o.platform + (o.tapScript.empty() ? "" : " (" + o.tapScript + ")");
  if (!o.level.empty()) return "level " + o.level + (o.react ? ", reacting" : "");
  if (!o.scene.empty()) return o.scene;
  return eng::Scenes::has(kStartScene) ? std::to_string(kStartScene) : "primitives";
}

}  // namespace app
