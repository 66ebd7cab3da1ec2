// OffscreenBackend: a software renderer on a surface, and the PNG of it.

#include "engine/sdl/OffscreenBackend.h"

#include "engine/render/DrawListBuilder.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlImageLoader.h"

#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace eng {

OffscreenBackend::OffscreenBackend(Vec2 size, double step) : m_size(size), m_step(step) {
  installSdlImageLoader();
  installSdlFonts();  // text draws only with a real font; a missing one is logged
  m_surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                             SDL_PIXELFORMAT_ARGB8888);
  if (!m_surface) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
  m_sdlRenderer = SDL_CreateSoftwareRenderer(m_surface);
  if (!m_sdlRenderer) {
    SDL_FreeSurface(m_surface);
    throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
  }
  m_renderer = std::make_unique<SdlRenderer>(m_sdlRenderer, m_surface);
}

OffscreenBackend::~OffscreenBackend() {
  m_renderer.reset();  // textures go before their renderer
  SDL_DestroyRenderer(m_sdlRenderer);
  SDL_FreeSurface(m_surface);
}

void OffscreenBackend::draw(World& world) {
  const DrawList list = buildDrawList(world, m_size);
  m_lastCommands = list.commands.size();
  m_renderer->draw(list, Letterbox{});
  SDL_RenderPresent(m_sdlRenderer);  // the software renderer flushes its queue onto the surface here
}

void OffscreenBackend::savePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(m_surface, file.string().c_str()) != 0)
    throw std::runtime_error("cannot write \"" + file.string() + "\": " + IMG_GetError());
}

std::shared_ptr<Image> OffscreenBackend::frame() const {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(m_surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) throw std::runtime_error(std::string("frame copy: ") + SDL_GetError());
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  auto image = std::make_shared<Image>(rgba->w, rgba->h, std::move(pixels), "frame");
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace eng
