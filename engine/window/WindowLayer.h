// WindowLayer: the window, the offscreen picture and the fonts, reached through a table of entry
// points that a module fills. The module carries SDL2 and its companions, so a tool that never
// opens a window (the trace, the config check) starts without mapping them and their libraries.
// The module is "NAME-window.so" beside the executable NAME, loaded on the first call and kept.
#pragma once

#include "engine/core/Backend.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace eng {

// No display to open a window on (no X11 or Wayland server, or SDL could not reach it).
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The module is missing, or does not fit this executable.
class WindowLayerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SdlWindowOptions {
  std::string title;        // the window title; the application names itself
  Vec2 layout{1920, 1080};  // layout pixels the game is built for
  int width = 1280;         // window points at start (pixels unless high-DPI); the user may resize
  int height = 720;
};

struct FontSettings {
  std::string regular;  // "FILE" or "FILE:FACE"; empty: $EMBERARK_FONT, else fontconfig's Noto Sans CJK SC
  std::string bold;     // the same for bold; empty: $EMBERARK_FONT_BOLD, else fontconfig, else the regular face
};

// A backend that draws into a picture instead of a window.
class PictureBackend : public Backend {
 public:
  // The last drawn frame. Throws std::runtime_error with the reason when the file cannot be written.
  virtual void savePng(const std::filesystem::path& file) const = 0;
};

struct WindowLayer {
  int version;  // kWindowLayerVersion of the module's build
  // Throws NoDisplayError without a display, std::runtime_error for other failures.
  std::unique_ptr<Backend> (*openWindow)(const SdlWindowOptions& options);
  // layout: what the game is built for; surface: the picture's size, {} for the layout's own.
  std::unique_ptr<PictureBackend> (*openPicture)(Vec2 layout, double step, Vec2 surface);
  // True when a real font is installed (see installSdlFonts).
  bool (*installFonts)(const FontSettings& settings);
};

// Bumped whenever WindowLayer or a type it passes changes shape.
inline constexpr int kWindowLayerVersion = 1;

// The name the module exports its table under.
inline constexpr const char* kWindowLayerEntry = "eng_window_layer";

// Loads the module on the first call. Throws WindowLayerError naming the file and the reason.
const WindowLayer& windowLayer();

}  // namespace eng
