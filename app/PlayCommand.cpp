// emberark play: opens the game window (SDL) and runs frames until it is closed. Shows the scene
// at kStartScene once one is registered, the engine's primitives scene until then; --level enters
// a level of the chapter (and --react starts its reaction) the way `emberark shot` does.

#include "engine/core/App.h"
#include "engine/core/World.h"
#include "engine/render/PrimitivesScene.h"
#include "engine/sdl/SdlBackend.h"

#include "app/Command.h"
#include "app/LevelShot.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kStartScene = 0;  // the game's first scene, by its index
constexpr const char* kUsage = "[--scene NAME | --level ID [--react] [--seed N]] [--frames N]";

bool parseCount(const std::string& text, long long& out) {
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

// NAME is "primitives" (the engine's test scene) or a registered scene index.
void buildScene(eng::World& world, const std::string& scene) {
  long long index = 0;
  if (scene == "primitives")
    world.batch([] { eng::buildPrimitivesScene(); });
  else if (parseCount(scene, index))
    world.loadSceneNow(static_cast<int>(index));
  else
    throw eng::UsageError("unknown scene \"" + scene + "\"; give \"primitives\" or a scene index");
}

int play(std::span<const std::string> args) {
  std::string scene = eng::Scenes::has(kStartScene) ? std::to_string(kStartScene) : "primitives";
  long long frames = 0;
  std::string level;
  bool react = false;
  long long seed = 1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--scene" && i + 1 < args.size()) {
      scene = args[++i];
    } else if (a == "--level" && i + 1 < args.size()) {
      level = args[++i];
    } else if (a == "--react") {
      react = true;
    } else if (a == "--seed" && i + 1 < args.size()) {
      if (!parseCount(args[++i], seed) || seed < 0 || seed > 4294967295LL) {
        std::fprintf(stderr, "emberark play: --seed takes a whole number from 0 to 4294967295, got \"%s\"\n",
                     args[i].c_str());
        return 2;
      }
    } else if (a == "--frames" && i + 1 < args.size()) {
      if (!parseCount(args[++i], frames) || frames < 1) {
        std::fprintf(stderr, "emberark play: --frames takes a whole number of 1 or more, got \"%s\"\n",
                     args[i].c_str());
        return 2;
      }
    } else {
      std::fprintf(stderr, "emberark play: unknown argument \"%s\"; usage: emberark play %s\n", a.c_str(), kUsage);
      return 2;
    }
  }
  if (react && level.empty()) {
    std::fprintf(stderr, "emberark play: --react needs --level ID (the level whose reaction is played)\n");
    return 2;
  }
  std::unique_ptr<eng::SdlBackend> backend;
  try {
    backend = std::make_unique<eng::SdlBackend>(eng::SdlWindowOptions{.title = "Ember Ark"});
  } catch (const eng::NoDisplayError& e) {
    std::fprintf(stderr,
                 "emberark play: %s.\nThe game needs a display; without one, run it under a virtual display:\n"
                 "  xvfb-run -a build/emberark play\n",
                 e.what());
    return 1;
  }
  eng::World world(std::move(backend), eng::AppConfig{.frameCap = 120});
  if (level.empty()) buildScene(world, scene);
  else app::setUpLevelShot(world, level, react, static_cast<std::uint32_t>(seed), /*privateData=*/false);
  eng::App::run(world, static_cast<std::uint64_t>(frames));
  return 0;
}

const app::CommandRegistrar registrar{{
    .name = "play",
    .usage = "[--scene NAME | --level ID [--react] [--seed N]] [--frames N]  open the game window",
    .run = play,
}};

}  // namespace
