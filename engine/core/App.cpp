// App: services that reach outside the game, and the main loop.

#include "engine/core/App.h"

#include "engine/core/Prefs.h"
#include "engine/core/World.h"

#include <cstdlib>
#include <utility>

#ifndef ENG_APP_VERSION
// Passes quit and URL requests to the world's backend, chooses the data folder and drives the
// frame loop. The folder override and the frame rate request are function-local statics, shared by
// all callers.
#define ENG_APP_VERSION "0.0.0"
#endif

namespace eng::App {

namespace {
std::filesystem::path& dataFolderOverride() {
  static std::filesystem::path p;
  return p;
}
bool& fullFrameRateAsked() {
  static bool asked = false;
  return asked;
}
}  // namespace

void quit() { world().backend().quit(); }
void openURL(const std::string& url) { world().backend().openURL(url); }
std::string_view version() { return ENG_APP_VERSION; }

std::filesystem::path dataFolder() {
  if (!dataFolderOverride().empty()) return dataFolderOverride();
  // A variable that is set but empty counts as unset and falls through to the next choice.
  if (const char* env = std::getenv("EMBERARK_DATA"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "emberark";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/emberark";
  return std::filesystem::temp_directory_path() / "emberark";
}

void setDataFolder(std::filesystem::path folder) {
  // Stored before the reload, so dataFolder() already gives the new folder. An empty path removes
  // the override.
  dataFolderOverride() = std::move(folder);
  Prefs::reload();
}

void keepFullFrameRate() { fullFrameRateAsked() = true; }

// Reads and clears in one step, so a request counts for one take only.
bool takeFullFrameRateRequest() { return std::exchange(fullFrameRateAsked(), false); }

void run(World& w, std::uint64_t maxFrames) {
  // Quit is checked between frames, so a started frame is finished.
  for (std::uint64_t n = 0; !w.backend().quitRequested() && (maxFrames == 0 || n < maxFrames); ++n) w.runFrame();
}

}  // namespace eng::App
