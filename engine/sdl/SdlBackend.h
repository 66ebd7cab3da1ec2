// SdlBackend: the real window. A resizable SDL2 window showing the 1920x1080 landscape layout
// scaled uniformly, the bands beside it in the background colour, drawn at the drawable's full
// pixel size on high-DPI screens; a frame that looks like the last one shown is neither drawn nor
// presented again, and after eight of those frames come at 10 a second until an event
// or a change; real frame times; pacing to the frame cap (120) by sleeping; input through
// SdlInput; the system pointer shown or hidden as eng::Pointer says.
// Supports: [x] mouse as touch 0  [x] real touches (lowest free ids)  [x] mouse release
//           [x] keys (edges, no repeats)  [x] "Mouse ScrollWheel"  [x] pointer hiding  [x] open URL
#pragma once

#include "engine/core/Backend.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/window/WindowLayer.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace eng {

class SdlBackend final : public Backend {
 public:
  // Throws NoDisplayError without a display, std::runtime_error for other SDL failures.
  explicit SdlBackend(SdlWindowOptions options = {});
  ~SdlBackend() override;

  double frameDelta() override;
  double realtime() const override;
  void pollInput(InputState& state) override;
  void draw(World& world) override;
  void pace(int targetFps) override;
  Vec2 screenSize() const override { return m_options.layout; }
  void openURL(const std::string& url) override;
  std::uint64_t presentedFrames() const { return m_presentedFrames; }  // frames drawn and shown

 private:
  ScreenView currentView() const;

  SdlWindowOptions m_options;
  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_sdlRenderer = nullptr;
  std::unique_ptr<SdlRenderer> m_renderer;
  SdlInput m_input;
  Uint64 m_start = 0;
  Uint64 m_lastFrame = 0;
  std::chrono::steady_clock::time_point m_nextDeadline;
  std::uint64_t m_frames = 0;
  DrawList m_presented;  // the last frame on screen, to skip the same one again
  Letterbox m_presentedBox{};
  std::uint64_t m_presentedFrames = 0;
  std::uint64_t m_stillFrames = 0;  // frames in a row that showed nothing new
  bool m_redraw = true;             // the window asked for a new picture (exposed, resized)
  bool m_pointerShown = true;
};

}  // namespace eng
