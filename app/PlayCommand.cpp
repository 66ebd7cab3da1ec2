// emberark play: opens the game window (SDL) and runs frames until it is closed (or for --frames).
// Shows the game as a player meets it (start-up panels, then the main menu; --scene primitives or
// text: an engine scene instead); --level enters a level of the chapter (and --page selects a page
// through its tab, --react starts its reaction) the way `shot` does, for developers. --window WxH
// sizes the window. Every page change is written to stderr as "emberark play: page NAME", for
// whoever drives the window from outside (the real-window tests).

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/window/WindowLayer.h"

#include "app/Command.h"
#include "app/SceneOptions.h"
#include "game/config/ShownText.h"
#include "game/framework/ConstStr.h"
#include "game/framework/EventBus.h"
#include "game/framework/FileWriterAppender.h"
#include "game/framework/TcpServer.h"
#include "game/framework/event/ScreenEvents.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

namespace {

constexpr app::PixelSize kDefaultWindow{1280, 720};
const std::string kUsage = std::string("[--window WxH] [--log-files] [--log-console PORT] ") + app::kSceneOptionsUsage;

// The developers' log back-ends, each only when its option asks for it; they live until play ends.
// A back-end that fails says so once, naming what and where, and the game plays on without it.
struct LogBackends {
  std::unique_ptr<ember::FileWriterAppender> files;
  int fileListener = 0;
  std::atomic<bool> fileFailureShown{false};
  std::unique_ptr<ember::TcpServer> console;
  ember::Logger engineLog{"Engine"};  // the appender ignores it; lines come from the engine log

  void startFiles() {
    const std::time_t now = std::time(nullptr);
    char name[64];
    std::strftime(name, sizeof name, "emberark-%Y%m%d-%H%M%S.log", std::localtime(&now));
    try {
      files = std::make_unique<ember::FileWriterAppender>("Logs", name, ember::MagicNum::MaxLogFile);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "emberark play: no log files: %s; playing on without them\n", e.what());
      return;
    }
    fileListener = eng::Log::addListener([this](const std::string& text, const std::string&, eng::LogKind) {
      files->WriteLine(engineLog, ember::LogLevel::Info, text);
      if (const std::string failure = files->Failure(); !failure.empty() && !fileFailureShown.exchange(true))
        std::fprintf(stderr, "emberark play: the log files stopped: %s; playing on without them\n", failure.c_str());
    });
  }
  void startConsole(int port) {
    console = std::make_unique<ember::TcpServer>();
    console->Listen(port);
    std::printf("emberark play: console on 127.0.0.1:%d\n", console->Port());
  }
  ~LogBackends() {
    if (fileListener) eng::Log::removeListener(fileListener);
  }
};

// Observers outlive scene reloads (the lose page's restart), so one lasts the whole session.
class PageLines {
 public:
  PageLines()
      : m_id(ember::EventBus::AddSendObserver([](const ember::IEventMessage& m) {
          if (const auto* page = dynamic_cast<const ember::Evt_EnterPage*>(&m))
            std::fprintf(stderr, "emberark play: page %s\n", ember::cfg::shownText(page->PageName, false).c_str());
        })) {}
  ~PageLines() { ember::EventBus::RemoveSendObserver(m_id); }
  PageLines(const PageLines&) = delete;
  PageLines& operator=(const PageLines&) = delete;

 private:
  int m_id;
};

int play(std::span<const std::string> args) {
  app::SceneOptions options;
  app::PixelSize window = kDefaultWindow;
  bool logFiles = false;
  long long consolePort = -1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--window") {
      const std::string error =
          i + 1 >= args.size() ? "--window needs a value" : app::sizeError("--window", args[++i], window);
      if (!error.empty()) {
        std::fprintf(stderr, "emberark play: %s\n", error.c_str());
        return 2;
      }
      continue;
    }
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
      std::fprintf(stderr, "emberark play: unknown argument %s; usage: emberark play %s\n",
                   ember::cfg::shownText(args[i]).c_str(), kUsage.c_str());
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
  std::unique_ptr<eng::Backend> backend;
  const eng::WindowLayer& layer = eng::windowLayer();  // a missing module is reported by main
  try {
    backend =
        layer.openWindow(eng::SdlWindowOptions{.title = "Ember Ark", .width = window.width, .height = window.height});
  } catch (const eng::NoDisplayError& e) {
    std::fprintf(stderr,
                 "emberark play: %s.\nThe game needs a display; without one, run it under a virtual display:\n"
                 "  xvfb-run -a build/emberark play\n",
                 e.what());
    return 1;
  }
  if (!layer.installFonts({})) {
    std::fprintf(stderr,
                 "emberark play: no usable font, the game would show no text; install fonts-noto-cjk "
                 "(scripts/setup) or set EMBERARK_FONT to a font file\n");
    return 1;
  }
  eng::World world(std::move(backend), eng::AppConfig{.frameCap = 120});
  LogBackends logs;
  if (logFiles) logs.startFiles();
  if (consolePort >= 0) logs.startConsole(static_cast<int>(consolePort));
  const PageLines pageLines;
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
    .usage = kUsage + "  open the game window",
    .run = play,
    .options = std::string("options:\n"
                           "  --window WxH   the window's size in pixels (default 1280x720), like 2400x1080\n"
                           "  --log-files    the log also in a new file in the data folder's Logs (the newest\n"
                           "                 " +
                           std::to_string(ember::MagicNum::MaxLogFile) +
                           " kept); if that fails, play says why once and goes on without\n"
                           "  --log-console PORT  a developers' console on 127.0.0.1:PORT (0: any free port): each\n"
                           "                 client gets \"Connect Success!\", then every line typed on standard\n"
                           "                 input after \"s:\"; what clients send is printed. The log is not sent\n") +
               app::kSceneOptionsHelp + "  --frames N     close after N frames (default: when the window is closed)\n",
}};

}  // namespace
