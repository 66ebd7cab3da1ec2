// emberark shot: renders a scene offscreen with SDL's software renderer (no display needed) and
// writes the last frame as a 1920x1080 PNG. The scene is the one `play` would show unless named;
// --level shoots the game scene with that level entered, --react N frames into its reaction.

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

#include "app/Command.h"
#include "app/LevelShot.h"
#include "engine/canvas/TextScene.h"
#include "engine/core/App.h"
#include "engine/core/World.h"
#include "engine/render/PrimitivesScene.h"
#include "engine/sdl/OffscreenBackend.h"

namespace {

constexpr int kStartScene = 0;   // the scene `play` opens first, by its index
constexpr long long kDefaultFrames = 3;  // start hooks run in frame 1; a few frames settle the picture

bool parseCount(const std::string& text, long long& out) {
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

void buildScene(eng::World& world, const std::string& scene) {
  long long index = 0;
  if (scene == "primitives") world.batch([] { eng::buildPrimitivesScene(); });
  else if (scene == "text") world.batch([] { eng::buildTextScene(); });
  else if (parseCount(scene, index)) world.loadSceneNow(static_cast<int>(index));
  else throw eng::UsageError("unknown scene \"" + scene + "\"; give \"primitives\", \"text\" or a scene index");
}

int shot(std::span<const std::string> args) {
  constexpr const char* kUsage =
      "usage: emberark shot --out FILE.png [--frames N] [--scene NAME | --level ID [--react] [--seed N]]";
  std::string out;
  std::string scene = eng::Scenes::has(kStartScene) ? std::to_string(kStartScene) : "primitives";
  long long frames = kDefaultFrames;
  std::string level;
  bool react = false;
  long long seed = 1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--out" && i + 1 < args.size()) {
      out = args[++i];
    } else if (a == "--scene" && i + 1 < args.size()) {
      scene = args[++i];
    } else if (a == "--frames" && i + 1 < args.size()) {
      if (!parseCount(args[++i], frames) || frames < 1) {
        std::fprintf(stderr, "emberark shot: --frames takes a whole number of 1 or more, got \"%s\"\n", args[i].c_str());
        return 2;
      }
    } else if (a == "--level" && i + 1 < args.size()) {
      level = args[++i];
    } else if (a == "--react") {
      react = true;
    } else if (a == "--seed" && i + 1 < args.size()) {
      if (!parseCount(args[++i], seed) || seed < 0 || seed > 4294967295LL) {
        std::fprintf(stderr, "emberark shot: --seed takes a whole number from 0 to 4294967295, got \"%s\"\n", args[i].c_str());
        return 2;
      }
    } else {
      std::fprintf(stderr, "emberark shot: unknown argument \"%s\"; %s\n", a.c_str(), kUsage);
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "emberark shot: --out FILE.png is required; %s\n", kUsage);
    return 2;
  }
  if (react && level.empty()) {
    std::fprintf(stderr, "emberark shot: --react needs --level ID (the level whose reaction is shown); %s\n", kUsage);
    return 2;
  }
  auto backend = std::make_unique<eng::OffscreenBackend>();
  eng::OffscreenBackend& offscreen = *backend;
  eng::World world(std::move(backend), eng::AppConfig{.frameCap = 0});
  if (level.empty()) buildScene(world, scene);
  else app::setUpLevelShot(world, level, react, static_cast<std::uint32_t>(seed));
  if (!level.empty()) scene = "level " + level + (react ? ", reacting" : "");
  eng::App::run(world, static_cast<std::uint64_t>(frames));
  offscreen.savePng(out);
  std::printf("emberark shot: %s, %lld frames, 1920x1080 -> %s\n", scene.c_str(), frames, out.c_str());
  return 0;
}

const app::CommandRegistrar registrar{{
    .name = "shot",
    .usage = "--out FILE.png [--frames N] [--scene NAME | --level ID [--react] [--seed N]]  render offscreen to a 1920x1080 PNG",
    .run = shot,
}};

}  // namespace
