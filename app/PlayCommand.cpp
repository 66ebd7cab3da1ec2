// emberark play: opens the game window (SDL) and runs frames until it is closed (or for --frames).
// Shows the game from its main menu (--scene primitives or text: an engine scene instead);
// --level enters a level of the chapter (and --react starts its reaction) the way `shot` does.

#include "engine/core/App.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlBackend.h"

#include "app/Command.h"
#include "app/SceneOptions.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

int play(std::span<const std::string> args) {
  app::SceneOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto error = app::readSceneOption(args, i, options);
    if (!error) {
      std::fprintf(stderr, "emberark play: unknown argument \"%s\"; usage: emberark play %s\n", args[i].c_str(),
                   app::kSceneOptionsUsage);
      return 2;
    }
    if (!error->empty()) {
      std::fprintf(stderr, "emberark play: %s\n", error->c_str());
      return 2;
    }
  }
  if (const std::string problem = app::checkSceneOptions(options); !problem.empty()) {
    std::fprintf(stderr, "emberark play: %s\n", problem.c_str());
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
  app::setUpScene(world, options, /*privateData=*/false);
  eng::App::run(world, static_cast<std::uint64_t>(options.frames));
  return 0;
}

const app::CommandRegistrar registrar{{
    .name = "play",
    .usage = std::string(app::kSceneOptionsUsage) + "  open the game window",
    .run = play,
}};

}  // namespace
