// App: application services (quit, open a URL, version, data folder) and the main loop that runs
// frames until a quit is requested.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {
class World;
namespace App {
void quit();  // the loop ends after this frame
void openURL(const std::string& url);
std::string_view version();          // the project version, e.g. "0.1.0"
std::filesystem::path dataFolder();  // EMBERARK_DATA, else $XDG_DATA_HOME/emberark, else ~/.local/share/emberark
void setDataFolder(std::filesystem::path folder);
// Runs frames on the world until its backend reports a quit; maxFrames 0 = no limit.
void run(World& world, std::uint64_t maxFrames = 0);

// A resting window (nothing new on screen for a while) slows its frames down; whatever counts
// frames while nothing shows (a queue of timed steps) asks for the full rate for the next frame.
// The backend takes the request once a frame. Main thread.
void keepFullFrameRate();
bool takeFullFrameRateRequest();
}  // namespace App
}  // namespace eng
