// OffscreenBackend: draws every frame with SDL's software renderer into a surface (1920x1080, or
// any size with the layout letterboxed into it as a window shows it); no window, no display, no
// video driver. A fixed time step, no input (tests inject nothing here;
// use the headless backend for input), URLs recorded. For `emberark shot`, the stored-image test
// and the render benchmark.
// Supports: [ ] input  [x] drawing (software)  [x] PNG shot  [x] last frame as an Image
#pragma once

#include "engine/core/Backend.h"
#include "engine/render/Image.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/window/WindowLayer.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class OffscreenBackend final : public PictureBackend {
 public:
  // Throws std::runtime_error when SDL cannot make the surface or the software renderer.
  // layout: what the game is built for; surface: the picture's size, {} for the layout's own.
  explicit OffscreenBackend(Vec2 layout = {1920, 1080}, double step = 1.0 / 120.0, Vec2 surface = {});
  ~OffscreenBackend() override;

  double frameDelta() override {
    m_realtime += m_step;
    return m_step;
  }
  double realtime() const override { return m_realtime; }
  void pollInput(InputState&) override {}
  void draw(World& world) override;
  Vec2 screenSize() const override { return m_layout; }
  void openURL(const std::string& url) override { m_openedUrls.push_back(url); }

  // The last drawn frame. Throws std::runtime_error with SDL's reason when the file cannot be written.
  void savePng(const std::filesystem::path& file) const override;
  std::shared_ptr<Image> frame() const;  // a copy, RGBA
  const std::vector<std::string>& openedUrls() const { return m_openedUrls; }

 private:
  Vec2 m_layout;
  Letterbox m_box;
  double m_step;
  double m_realtime = 0;
  SDL_Surface* m_surface = nullptr;
  SDL_Renderer* m_sdlRenderer = nullptr;
  std::unique_ptr<SdlRenderer> m_renderer;
  std::vector<std::string> m_openedUrls;
};

}  // namespace eng
