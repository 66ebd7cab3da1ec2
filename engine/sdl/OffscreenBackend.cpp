// OffscreenBackend: a software renderer on a surface, and the PNG of it.

#include "engine/sdl/OffscreenBackend.h"

#include "engine/render/DrawListBuilder.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlImageLoader.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <png.h>
#include <stdexcept>
#include <vector>

namespace eng {

namespace {
Vec2 pictureSize(Vec2 layout, Vec2 surface) { return surface == Vec2{} ? layout : surface; }
}  // namespace

OffscreenBackend::OffscreenBackend(Vec2 layout, double step, Vec2 surface)
    : m_layout(layout), m_box(Letterbox::fit(layout, pictureSize(layout, surface))), m_step(step) {
  installSdlImageLoader();
  installSdlFonts();  // text draws only with a real font; a missing one is logged
  const Vec2 size = pictureSize(layout, surface);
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
  const DrawList list = buildDrawList(world, m_layout);
  m_renderer->draw(list, m_box);
  SDL_RenderPresent(m_sdlRenderer);  // the software renderer flushes its queue onto the surface here
}

namespace {

// A shot is read once, by eye or by a test: libpng's fast mode writes every row with one fixed
// filter and deflates lightly. Trying every filter on every row and deflating hard was most of a
// shot's time. Encoded into memory first, so that every step of the file write can be checked.
std::vector<unsigned char> encodePng(const SDL_Surface& rgba, const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(rgba.w);
  image.height = static_cast<png_uint_32>(rgba.h);
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  std::vector<unsigned char> out(PNG_IMAGE_PNG_SIZE_MAX(image));  // the bound libpng gives: one encode
  png_alloc_size_t size = out.size();
  const bool ok = png_image_write_to_memory(&image, out.data(), &size, /*convert_to_8_bit=*/0, rgba.pixels,
                                            static_cast<png_int_32>(rgba.pitch), nullptr) != 0;
  const std::string message = image.message;
  png_image_free(&image);
  if (!ok) throw std::runtime_error("cannot encode the PNG for \"" + file.string() + "\": " + message);
  out.resize(size);
  return out;
}

}  // namespace

void OffscreenBackend::savePng(const std::filesystem::path& file) const {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(m_surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) throw std::runtime_error(std::string("frame copy: ") + SDL_GetError());
  std::vector<unsigned char> png;
  try {
    png = encodePng(*rgba, file);
  } catch (...) {
    SDL_FreeSurface(rgba);
    throw;
  }
  SDL_FreeSurface(rgba);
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
