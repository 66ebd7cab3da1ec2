// The window layer's entry: what emberark-window.so gives the executable (see WindowLayer.h).

#include "engine/sdl/OffscreenBackend.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/window/WindowLayer.h"

namespace {

// Wraps the construction of the window backend, the offscreen backend and the fonts in plain
// functions, and hands them out through one constant table.
std::unique_ptr<eng::Backend> openWindow(const eng::SdlWindowOptions& options) {
  return std::make_unique<eng::SdlBackend>(options);
}

std::unique_ptr<eng::PictureBackend> openPicture(eng::Vec2 layout, double step, eng::Vec2 surface) {
  return std::make_unique<eng::OffscreenBackend>(layout, step, surface);
}

bool installFonts(const eng::FontSettings& settings) { return eng::installSdlFonts(settings); }

constexpr eng::WindowLayer kLayer{
    .version = eng::kWindowLayerVersion,
    .openWindow = openWindow,
    .openPicture = openPicture,
    .installFonts = installFonts,
};

}  // namespace

// C linkage keeps the symbol name unmangled. The table has static storage, so the caller must not
// free it.
extern "C" const eng::WindowLayer* eng_window_layer() { return &kLayer; }
