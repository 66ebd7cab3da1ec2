// OffscreenBackend: a software renderer on a surface, and the PNG of it.

#include "engine/sdl/OffscreenBackend.h"

#include "engine/render/DrawListBuilder.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlImageLoader.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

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

namespace {

// SDL_image does not report a failed write of its file (a full disk, /dev/full): the PNG is
// encoded into memory here and written with every step checked.
std::size_t appendToBuffer(SDL_RWops* rw, const void* data, std::size_t size, std::size_t count) {
  auto* buffer = static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
  const auto* bytes = static_cast<const unsigned char*>(data);
  buffer->insert(buffer->end(), bytes, bytes + size * count);
  return count;
}

Sint64 noSize(SDL_RWops*) { return -1; }
Sint64 noSeek(SDL_RWops*, Sint64, int) { return -1; }
std::size_t noRead(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }

int closeBuffer(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

void OffscreenBackend::savePng(const std::filesystem::path& file) const {
  std::vector<unsigned char> png;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) throw std::runtime_error(std::string("PNG buffer: ") + SDL_GetError());
  rw->hidden.unknown.data1 = &png;
  rw->size = noSize;
  rw->seek = noSeek;
  rw->read = noRead;
  rw->write = appendToBuffer;
  rw->close = closeBuffer;
  if (IMG_SavePNG_RW(m_surface, rw, /*freedst=*/1) != 0)
    throw std::runtime_error("cannot encode the PNG for \"" + file.string() + "\": " + IMG_GetError());
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) throw std::runtime_error("cannot write \"" + file.string() + "\": " + std::strerror(errno));
  const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
  const int writeErrno = errno;
  const bool closed = std::fclose(out) == 0;  // buffered bytes reach the file (or fail) here
  if (!written || !closed)
    throw std::runtime_error("cannot write \"" + file.string() + "\": " + std::strerror(written ? errno : writeErrno));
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
