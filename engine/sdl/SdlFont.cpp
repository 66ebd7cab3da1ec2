// SdlFont: faces, scaled metrics, HarfBuzz kerning and the glyph atlas.

#include "engine/sdl/SdlFont.h"

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

constexpr int kPadding = 1;  // pixels between glyphs: no bleeding when a quad lands between pixels

std::string fontName(const FontFace& f) { return "font \"" + f.file.string() + "\""; }

// Fonts are read like the tables: regular files only. The file is opened without blocking and
// tested once open, so a FIFO (which would block for ever), a device or a folder is refused, also
// one put in the file's place after a test by name.
SDL_RWops* openRegularFile(const FontFace& f) {
  const int fd = ::open(f.file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open " + fontName(f) + ": " + std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw std::runtime_error("cannot open " + fontName(f) + ": not a regular file");
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(fd, "rb");
  if (!file) {
    ::close(fd);
    throw std::runtime_error("cannot open " + fontName(f) + ": " + std::strerror(errno));
  }
  SDL_RWops* rw = SDL_RWFromFP(file, SDL_TRUE);  // closes the file with the stream
  if (!rw) {
    std::fclose(file);
    throw std::runtime_error("cannot open " + fontName(f) + ": " + SDL_GetError());
  }
  return rw;
}

TTF_Font* openFace(const FontFace& f, int size) {
  TTF_Font* font = TTF_OpenFontIndexRW(openRegularFile(f), /*freesrc=*/1, size, f.index);
  if (!font)
    throw std::runtime_error("cannot open font \"" + f.file.string() + "\" face " + std::to_string(f.index) + ": " +
                             TTF_GetError());
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);  // crisp stems without bending CJK strokes
  TTF_SetFontKerning(font, 1);
  return font;
}

std::uint64_t glyphKey(char32_t code, int pixelSize, bool bold) {
  return std::uint64_t{code} | (std::uint64_t(pixelSize & 0xFFFF) << 21) | (std::uint64_t{bold} << 40);
}

int textWidth(TTF_Font* font, const std::u32string& codes) {
  int w = 0, h = 0;
  return TTF_SizeUTF8(font, utf8::encode(codes).c_str(), &w, &h) == 0 ? w : 0;
}

}  // namespace

SdlFont::SdlFont(const FontFace& regular, const FontFace& bold) {
  auto open = [](Face& face, const FontFace& file) {
    face.metrics = openFace(file, kReferenceSize);
    face.raster = openFace(file, kReferenceSize);
    face.rasterSize = kReferenceSize;
  };
  try {
    open(m_regular, regular);
    open(m_bold, bold);
  } catch (...) {
    closeFaces();  // close what did open, then pass the error on
    throw;
  }
  TTF_SetFontScriptName(m_regular.metrics, "Hani");
  TTF_SetFontScriptName(m_bold.metrics, "Hani");
  m_ascent = static_cast<float>(TTF_FontAscent(m_regular.metrics)) / kReferenceSize;
  m_lineHeight = static_cast<float>(TTF_FontLineSkip(m_regular.metrics)) / kReferenceSize;
}

SdlFont::~SdlFont() { closeFaces(); }

void SdlFont::closeFaces() {
  for (Face* f : {&m_regular, &m_bold}) {
    if (f->metrics) TTF_CloseFont(f->metrics);
    if (f->raster) TTF_CloseFont(f->raster);
    f->metrics = f->raster = nullptr;
  }
}

float SdlFont::advance(char32_t code, float size, bool bold) const {
  if (code == U'\n') return 0;
  const std::uint64_t key = std::uint64_t{code} | (std::uint64_t{bold} << 32);
  auto it = m_advances.find(key);
  if (it == m_advances.end()) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_GlyphMetrics32(face(bold).metrics, code, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
    it = m_advances.emplace(key, static_cast<float>(adv) / kReferenceSize).first;
  }
  return it->second * size;
}

float SdlFont::kerning(char32_t left, char32_t right, float size, bool bold) const {
  // CJK is set solid; white space and control characters do not kern.
  if (utf8::isCjk(left) || utf8::isCjk(right) || utf8::isSpace(left) || utf8::isSpace(right) || left < 0x21 ||
      right < 0x21)
    return 0;
  const std::uint64_t key = std::uint64_t{left} | (std::uint64_t{right} << 21) | (std::uint64_t{bold} << 42);
  auto it = m_kerning.find(key);
  if (it == m_kerning.end()) {
    // Shaped width of "ab " less that of "b " is a's advance plus the pair's kerning; the trailing
    // space keeps b's overhang out of both widths.
    TTF_Font* f = face(bold).metrics;
    const int pair = textWidth(f, std::u32string{left, right, U' '});
    const int tail = textWidth(f, std::u32string{right, U' '});
    const float kern = static_cast<float>(pair - tail) / kReferenceSize - advance(left, 1, bold);
    it = m_kerning.emplace(key, kern).first;
  }
  return it->second * size;
}

GlyphBitmap SdlFont::glyph(char32_t code, int pixelSize, bool bold) {
  const std::uint64_t key = glyphKey(code, pixelSize, bold);
  if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second;
  const GlyphBitmap g = rasterise(code, pixelSize, bold);
  m_glyphs.emplace(key, g);
  return g;
}

GlyphBitmap SdlFont::rasterise(char32_t code, int pixelSize, bool bold) {
  if (code < 0x20 || utf8::isSpace(code) || pixelSize <= 0 || pixelSize > kPageSize / 2) return {};
  Face& f = bold ? m_bold : m_regular;
  if (f.rasterSize != pixelSize) {
    TTF_SetFontSize(f.raster, pixelSize);
    f.rasterSize = pixelSize;
  }
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  if (!TTF_GlyphIsProvided32(f.raster, code) ||
      TTF_GlyphMetrics32(f.raster, code, &minx, &maxx, &miny, &maxy, &adv) != 0)
    return {};
  SDL_Surface* raw = TTF_RenderGlyph32_Blended(f.raster, code, SDL_Color{255, 255, 255, 255});
  if (!raw) return {};
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return {};
  // Trim to the covered pixels; the surface's left edge is the pen, or the overhang left of it.
  SDL_LockSurface(s);
  auto alphaAt = [&](int x, int y) {
    return static_cast<std::uint8_t>(
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                               std::ptrdiff_t{y} * s->pitch)[x] >>
        24);
  };
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (alphaAt(x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  GlyphBitmap out;
  if (x1 >= 0) {
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    int page = 0, px = 0, py = 0;
    if (place(w, h, page, px, py)) {
      std::vector<std::uint32_t>& pixels = m_pages[static_cast<std::size_t>(page)].image->editPixels();
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          pixels[static_cast<std::size_t>(py + y) * kPageSize + static_cast<std::size_t>(px + x)] =
              Image::pack(255, 255, 255, alphaAt(x0 + x, y0 + y));
      out.page = page;
      out.rect = {px, py, w, h};
      out.offset = {static_cast<float>(std::min(0, minx) + x0), static_cast<float>(y0 - TTF_FontAscent(f.raster))};
    }
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return out;
}

bool SdlFont::place(int w, int h, int& page, int& x, int& y) {
  if (w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
  const auto newPage = [this] {
    const std::string name = "glyph atlas " + std::to_string(m_pages.size());
    m_pages.push_back(Page{std::make_shared<Image>(kPageSize, kPageSize, name)});
  };
  if (m_pages.empty()) newPage();
  Page* p = &m_pages.back();
  if (p->shelfX + w + kPadding > kPageSize) {  // next shelf
    p->shelfY += p->shelfHeight;
    p->shelfX = 0;
    p->shelfHeight = 0;
  }
  if (p->shelfY + h + kPadding > kPageSize) {  // next page
    if (static_cast<int>(m_pages.size()) >= kMaxPages) {
      // Start afresh; images already handed out stay valid for this frame's draw list.
      m_glyphs.clear();
      m_pages.clear();
      ++m_generation;
    }
    newPage();
    p = &m_pages.back();
  }
  page = static_cast<int>(m_pages.size()) - 1;
  x = p->shelfX;
  y = p->shelfY;
  p->shelfX += w + kPadding;
  p->shelfHeight = std::max(p->shelfHeight, h + kPadding);
  return true;
}

std::shared_ptr<const Image> SdlFont::page(int index) {
  if (index < 0 || index >= pageCount()) return nullptr;
  return m_pages[static_cast<std::size_t>(index)].image;
}

}  // namespace eng
