// emberark play: opens the game window (SDL) and runs frames until it is closed (or for --frames).
// Shows the game from its main menu (--scene primitives or text: an engine scene instead);
// --level enters a level of the chapter (and --react starts its reaction) the way `shot` does.

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlFonts.h"

#include "app/Command.h"
#include "app/SceneOptions.h"
#include "game/config/ShownText.h"
#include "game/framework/FileWriterAppender.h"
#include "game/framework/TcpServer.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

namespace {

constexpr int kMaxLogFiles = 7;  // log files kept in the data folder's "Logs", the new one included
constexpr const char* kPlayUsage = "[--log-files] [--log-console PORT]";

// The developers' log back-ends, each only when its option asks for it; they live until play ends.
struct LogBackends {
  std::unique_ptr<ember::FileWriterAppender> files;
  int fileListener = 0;
  std::unique_ptr<ember::TcpServer> console;
  ember::Logger engineLog{"Engine"};  // the appender ignores it; lines come from the engine log

  void startFiles() {
    const std::time_t now = std::time(nullptr);
    char name[64];
    std::strftime(name, sizeof name, "emberark-%Y%m%d-%H%M%S.log", std::localtime(&now));
    files = std::make_unique<ember::FileWriterAppender>("Logs", name, kMaxLogFiles);
    fileListener = eng::Log::addListener([this](const std::string& text, const std::string&, eng::LogKind) {
      files->WriteLine(engineLog, ember::LogLevel::Info, text);
    });
  }
  void startConsole(int port) {
    console = std::make_unique<ember::TcpServer>();
    console->Listen(port);
    std::printf("emberark play: log console on 127.0.0.1:%d\n", console->Port());
  }
  ~LogBackends() {
    if (fileListener) eng::Log::removeListener(fileListener);
  }
};

int play(std::span<const std::string> args) {
  app::SceneOptions options;
  bool logFiles = false;
  long long consolePort = -1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--log-files") {
      logFiles = true;
      continue;
    }
    if (args[i] == "--log-console") {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "emberark play: --log-console needs a value\n");
        return 2;
      }
      std::int64_t port = 0;
      if (const std::string error = app::valueError("--log-console", args[++i], 0, 65535, port); !error.empty()) {
        std::fprintf(stderr, "emberark play: %s\n", error.c_str());
        return 2;
      }
      consolePort = port;
      continue;
    }
    const auto error = app::readSceneOption(args, i, options);
    if (!error) {
      std::fprintf(stderr, "emberark play: unknown argument %s; usage: emberark play %s %s\n",
                   ember::cfg::shownText(args[i]).c_str(), kPlayUsage, app::kSceneOptionsUsage);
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
  if (!eng::installSdlFonts()) {
    std::fprintf(stderr,
                 "emberark play: no usable font, the game would show no text; install fonts-noto-cjk "
                 "(scripts/setup) or set EMBERARK_FONT to a font file\n");
    return 1;
  }
  eng::World world(std::move(backend), eng::AppConfig{.frameCap = 120});
  LogBackends logs;
  if (logFiles) logs.startFiles();
  if (consolePort >= 0) logs.startConsole(static_cast<int>(consolePort));
  app::setUpScene(world, options, /*privateData=*/false);
  eng::App::run(world, static_cast<std::uint64_t>(options.frames));
  if (const std::string& error = eng::Prefs::writeError(); !error.empty()) {
    std::fprintf(stderr, "emberark play: the preferences were not saved: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

const app::CommandRegistrar registrar{{
    .name = "play",
    .usage = std::string(kPlayUsage) + " " + app::kSceneOptionsUsage + "  open the game window",
    .run = play,
}};

}  // namespace
