// emberark shot: renders a scene offscreen with SDL's software renderer (no display needed) and
// writes the last frame as a 1920x1080 PNG (--size WxH: that size, the layout letterboxed into it
// as a window of that size shows it). The scene is the one `play` would show unless named;
// --level shoots the game scene with that level entered, --react N frames into its reaction
// (--settle: N frames after its replay has ended), --page NAME on that page, --lose after a loss.
// The terminal gets the picture's line and the log's warnings and errors; plain log lines (the
// bus's start and end among them) stay in the log.

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/window/WindowLayer.h"

#include "app/Command.h"
#include "app/LevelShot.h"
#include "app/SceneOptions.h"
#include "game/config/ShownText.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr long long kSettleFrameCap = 200000;  // about 28 minutes of replay at 120 frames a second
constexpr long long kDefaultFrames = 3;        // start hooks run in frame 1; a few frames settle the picture

// While a shot runs, only what went wrong reaches the terminal.
class QuietLog {
 public:
  QuietLog()
      : m_id(eng::Log::addListener([](const std::string& text, const std::string&, eng::LogKind kind) {
          if (kind != eng::LogKind::Log)
            std::fprintf(stderr, "%s: %s\n", std::string(eng::logKindName(kind)).c_str(), text.c_str());
        })) {
    eng::Log::setEcho(false);
  }
  ~QuietLog() {
    eng::Log::setEcho(true);
    eng::Log::removeListener(m_id);
  }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  int m_id;
};

int shot(std::span<const std::string> args) {
  const std::string usage =
      std::string("usage: emberark shot --out FILE.png [--size WxH] [--settle] [--lose] ") + app::kSceneOptionsUsage;
  std::string out;
  bool settle = false;
  bool lose = false;
  app::SceneOptions options;
  app::PixelSize size{1920, 1080};
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--size") {
      const std::string error =
          i + 1 >= args.size() ? "--size needs a value" : app::sizeError("--size", args[++i], size);
      if (!error.empty()) {
        std::fprintf(stderr, "emberark shot: %s; %s\n", error.c_str(), usage.c_str());
        return 2;
      }
      continue;
    }
    if (args[i] == "--out") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        std::fprintf(stderr, "emberark shot: --out takes a FILE.png; %s\n", usage.c_str());
        return 2;
      }
      out = args[++i];
      continue;
    }
    if (args[i] == "--settle") {
      settle = true;
      continue;
    }
    if (args[i] == "--lose") {
      lose = true;
      continue;
    }
    const auto error = app::readSceneOption(args, i, options);
    if (!error) {
      std::fprintf(stderr, "emberark shot: unknown argument %s; %s\n", ember::cfg::shownText(args[i]).c_str(),
                   usage.c_str());
      return 2;
    }
    if (!error->empty()) {
      std::fprintf(stderr, "emberark shot: %s\n", error->c_str());
      return 2;
    }
  }
  std::string problem = out.empty() ? "--out FILE.png is required" : app::checkSceneOptions(options);
  if (problem.empty() && settle && !options.react)
    problem = "--settle needs --react (it waits for the reaction's replay)";
  if (!problem.empty()) {
    std::fprintf(stderr, "emberark shot: %s; %s\n", problem.c_str(), usage.c_str());
    return 2;
  }
  const long long frames = options.frames > 0 ? options.frames : kDefaultFrames;
  const eng::WindowLayer& layer = eng::windowLayer();  // a missing module is reported by main
  std::unique_ptr<eng::PictureBackend> backend = layer.openPicture(
      eng::Vec2{1920, 1080}, 1.0 / 120.0, eng::Vec2{static_cast<float>(size.width), static_cast<float>(size.height)});
  if (!layer.installFonts({})) {
    std::fprintf(stderr,
                 "emberark shot: no usable font, the picture would have no text; install fonts-noto-cjk "
                 "(scripts/setup) or set EMBERARK_FONT to a font file\n");
    return 1;
  }
  eng::PictureBackend& offscreen = *backend;
  const QuietLog quiet;  // outlives the world: the bus's end is logged as it goes
  eng::World world(std::move(backend), eng::AppConfig{.frameCap = 0});
  app::setUpScene(world, options, /*privateData=*/true);
  if (settle) app::runUntilReplayEnds(world, kSettleFrameCap);
  if (lose) app::announceLoss();
  eng::App::run(world, static_cast<std::uint64_t>(frames));
  offscreen.savePng(out);  // throws naming the file when any write fails
  std::printf("emberark shot: %s, %lld frames, %dx%d -> %s\n", app::describeScene(options).c_str(), frames, size.width,
              size.height, ember::cfg::shownText(out, false).c_str());
  return 0;
}

const app::CommandRegistrar registrar{{
    .name = "shot",
    .usage = std::string("--out FILE.png [--size WxH] [--settle] [--lose] ") + app::kSceneOptionsUsage +
             "  render offscreen to a PNG",
    .run = shot,
    .options = std::string("options:\n"
                           "  --out FILE.png where the picture goes (required)\n"
                           "  --size WxH     the picture's size (default 1920x1080), the layout letterboxed\n"
                           "                 into it as a window of that size shows it\n"
                           "  --settle       with --react: after the reaction's replay has ended\n"
                           "  --lose         after the run is lost\n") +
               app::kSceneOptionsHelp + "  --frames N     frames to run before the picture (default 3)\n",
}};

}  // namespace
