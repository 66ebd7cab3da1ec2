// SdlBackend: window, event pump, letterboxed drawing and frame pacing.

#include "engine/sdl/SdlBackend.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Pointer.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlImageLoader.h"

#include <thread>

namespace eng {

namespace {
constexpr double kFirstFrameSeconds = 1.0 / 120;  // the first frame has no previous one to measure from
// After this many frames in a row that showed nothing new (67 ms) the page is at rest: frames then come at
// the rest rate, and any event (a touch, a key, the window) starts the next one at once.
constexpr std::uint64_t kRestAfterFrames = 8;
constexpr int kRestFps = 10;
}  // namespace

SdlBackend::SdlBackend(SdlWindowOptions options) : m_options(std::move(options)), m_input(m_options.layout) {
  installSdlImageLoader();
  installSdlFonts();                              // text draws only with a real font; a missing one is logged
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is touch 0 through our own tracker
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw NoDisplayError(std::string("no display for a window (SDL: ") + SDL_GetError() + ")");
  // With no X11, Wayland or console display SDL falls back to a driver that shows nothing; only
  // someone who asked for it by SDL_VIDEODRIVER gets it.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw NoDisplayError("no display (SDL found only its \"" + driver +
                         "\" video driver; DISPLAY and WAYLAND_DISPLAY are unset)");
  }
  m_window = SDL_CreateWindow(m_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_options.width,
                              m_options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m_window) {
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw NoDisplayError("no window (SDL: " + why + ")");
  }
  // No vsync: pace() holds the frame cap, which the game may change at run time.
  m_sdlRenderer = SDL_CreateRenderer(m_window, -1, 0);
  if (!m_sdlRenderer) m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
  if (!m_sdlRenderer) {
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("no renderer for the window (SDL: " + why + ")");
  }
  m_renderer = std::make_unique<SdlRenderer>(m_sdlRenderer);
  m_start = m_lastFrame = SDL_GetPerformanceCounter();
  m_nextDeadline = std::chrono::steady_clock::now();
}

SdlBackend::~SdlBackend() {
  m_renderer.reset();  // textures go before their renderer
  SDL_DestroyRenderer(m_sdlRenderer);
  SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double SdlBackend::frameDelta() {
  const Uint64 now = SDL_GetPerformanceCounter();
  if (m_frames++ == 0) {
    m_lastFrame = now;  // building the scene is not frame time
    return kFirstFrameSeconds;
  }
  const double delta = static_cast<double>(now - m_lastFrame) / static_cast<double>(SDL_GetPerformanceFrequency());
  m_lastFrame = now;
  return delta;
}

double SdlBackend::realtime() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - m_start) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

ScreenView SdlBackend::currentView() const {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(m_window, &ww, &wh);
  SDL_GetRendererOutputSize(m_sdlRenderer, &dw, &dh);
  return ScreenView::fit(m_options.layout, {static_cast<float>(ww), static_cast<float>(wh)},
                         {static_cast<float>(dw), static_cast<float>(dh)});
}

void SdlBackend::pollInput(InputState& state) {
  m_input.setView(currentView());
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit();
    // What the window showed may be gone or the wrong size: the next frame is drawn anew.
    if (e.type == SDL_WINDOWEVENT && e.window.event != SDL_WINDOWEVENT_MOVED) m_redraw = true;
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) m_redraw = true;
    m_input.handle(e);
  }
  m_input.snapshot(state);
}

void SdlBackend::draw(World& world) {
  if (Pointer::visible() != m_pointerShown) {
    m_pointerShown = Pointer::visible();
    SDL_ShowCursor(m_pointerShown ? SDL_ENABLE : SDL_DISABLE);
  }
  DrawList list = buildDrawList(world, m_options.layout);
  const Letterbox box = currentView().box;
  // A still page is not drawn again: the window keeps showing the last frame presented.
  if (!m_redraw && m_presentedFrames > 0 && box == m_presentedBox && m_renderer->samePicture(m_presented, list, box)) {
    ++m_stillFrames;
    return;
  }
  m_stillFrames = 0;
  m_renderer->draw(list, box);
  SDL_RenderPresent(m_sdlRenderer);
  m_presented = std::move(list);
  m_presentedBox = box;
  m_redraw = false;
  ++m_presentedFrames;
}

// Sleeps to an absolute deadline, one period after the last: no spinning, and no drift from the
// time the frame itself took. At rest the period is the rest rate's and an event ends the wait.
void SdlBackend::pace(int targetFps) {
  if (targetFps <= 0) return;
  using Clock = std::chrono::steady_clock;
  const bool asked = App::takeFullFrameRateRequest();  // timed steps count frames even when nothing moves
  const bool resting = !asked && m_stillFrames >= kRestAfterFrames && targetFps > kRestFps;
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / (resting ? kRestFps : targetFps)));
  const Clock::time_point now = Clock::now();
  m_nextDeadline += period;
  if (now > m_nextDeadline + period) m_nextDeadline = now;  // fell far behind: start counting again
  if (!resting) {
    std::this_thread::sleep_until(m_nextDeadline);
    return;
  }
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_nextDeadline - now).count();
  if (left > 0 && SDL_WaitEventTimeout(nullptr, static_cast<int>(left)) == 1)
    m_nextDeadline = Clock::now();  // woken by an event: its frame starts now
}

void SdlBackend::openURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::warning("open URL \"" + url + "\" failed: " + SDL_GetError());
}

}  // namespace eng
