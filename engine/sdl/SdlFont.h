// SdlFont: the real text font through SDL2_ttf (built with HarfBuzz), regular and bold faces.
// Metrics come from the faces at a large reference size, scaled, so a layout is the same at any
// screen size; kerning of non-CJK pairs is measured once from HarfBuzz-shaped text. Glyphs are
// rasterised at the pixel size they show at, on first use, into 1024x1024 atlas pages (white,
// alpha coverage; tinted when drawn). Main thread only; needs TTF_Init (done by installSdlFonts).
#pragma once

#include "engine/sdl/SdlFontLookup.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/GlyphSource.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class SdlFont final : public FontMetrics, public GlyphSource {
 public:
  static constexpr int kReferenceSize = 256;  // pixels; metrics are read here and scaled
  static constexpr int kPageSize = 1024;      // pixels per side of an atlas page
  // Past this many pages the atlas starts afresh: text whose size keeps changing (a scale
  // animation) would otherwise fill memory with glyphs of sizes it no longer shows.
  static constexpr int kMaxPages = 16;

  // Throws std::runtime_error naming the file when a face does not open.
  SdlFont(const FontFace& regular, const FontFace& bold);
  ~SdlFont() override;
  SdlFont(const SdlFont&) = delete;
  SdlFont& operator=(const SdlFont&) = delete;

  float advance(char32_t code, float size, bool bold) const override;
  float kerning(char32_t left, char32_t right, float size, bool bold) const override;
  float ascent(float size) const override { return size * m_ascent; }
  float lineHeight(float size) const override { return size * m_lineHeight; }

  GlyphBitmap glyph(char32_t code, int pixelSize, bool bold) override;
  std::shared_ptr<const Image> page(int index) override;
  std::uint64_t generation() const override { return m_generation; }
  int pageCount() const { return static_cast<int>(m_pages.size()); }
  std::size_t glyphCount() const { return m_glyphs.size(); }

 private:
  struct Face {
    TTF_Font* metrics = nullptr;  // at kReferenceSize
    TTF_Font* raster = nullptr;   // resized to each pixel size as glyphs are made
    int rasterSize = 0;
  };
  struct Page {
    // One image for the page's life: glyphs are added where nothing was drawn yet, so a text
    // drawn earlier in the frame still finds its glyphs, and the page is uploaded once a frame
    // rather than copied for every text that added a glyph.
    std::shared_ptr<Image> image;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;  // the open shelf of the packer
  };
  const Face& face(bool bold) const { return bold ? m_bold : m_regular; }
  void closeFaces();
  GlyphBitmap rasterise(char32_t code, int pixelSize, bool bold);
  bool place(int w, int h, int& page, int& x, int& y);

  Face m_regular, m_bold;
  float m_ascent = 0.8f, m_lineHeight = 1.2f;                   // per unit of size
  mutable std::unordered_map<std::uint64_t, float> m_advances;  // (code, bold) at size 1
  mutable std::unordered_map<std::uint64_t, float> m_kerning;   // (left, right, bold) at size 1
  std::unordered_map<std::uint64_t, GlyphBitmap> m_glyphs;      // (code, pixel size, bold)
  std::vector<Page> m_pages;
  std::uint64_t m_generation = 0;
};

}  // namespace eng
