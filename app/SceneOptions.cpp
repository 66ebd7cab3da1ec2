// SceneOptions: parsing and building the scene that `play` and `shot` show.

#include "app/SceneOptions.h"

#include "engine/canvas/TextScene.h"
#include "engine/core/Errors.h"
#include "engine/core/World.h"
#include "engine/render/PrimitivesScene.h"

#include "app/LevelShot.h"
#include "game/content/GameScene.h"

#include <charconv>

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
  if (a == "--react") {
    o.react = true;
    return "";
  }
  if (!hasValue || (a != "--scene" && a != "--level" && a != "--seed" && a != "--frames" && a != "--page"))
    return std::nullopt;
  const std::string& v = args[++i];
  long long n = 0;
  if (a == "--scene") {
    o.scene = v;
  } else if (a == "--level") {
    o.level = v;
  } else if (a == "--page") {
    o.page = v;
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
  if (!o.page.empty() && o.level.empty()) return "--page needs --level ID (pages are the game scene's)";
  return "";
}

void setUpScene(eng::World& world, const SceneOptions& o, bool privateData) {
  if (!o.level.empty()) {
    setUpLevelShot(world, o.level, o.react, o.seed, privateData, o.page);
    return;
  }
  if (o.scene.empty() || o.scene == std::to_string(kStartScene)) {
    ember::RegisterGameScene();  // the game as a player meets it: the main menu
    world.loadSceneNow(kStartScene);
    return;
  }
  const std::string& scene = o.scene;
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
  if (!o.level.empty())
    return "level " + o.level + (o.page.empty() ? "" : ", page " + o.page) + (o.react ? ", reacting" : "");
  if (!o.scene.empty() && o.scene != std::to_string(kStartScene)) return o.scene;
  return "the game (main menu)";
}

}  // namespace app
