// SdlRenderer: textures, the rect fast paths and the geometry fallback.

#include "engine/sdl/SdlRenderer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace {
constexpr float kAligned = 1e-3f;  // pixels: corners closer than this share an edge

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color sdlColor(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }
SDL_BlendMode sdlBlend(BlendMode b) { return b == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

std::uint32_t packed(SDL_Color c) {
  return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}
std::uint32_t mul8(std::uint32_t a, std::uint32_t b) { return (a * b + 127) / 255; }
bool isWhite(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

bool near(float a, float b) { return std::fabs(a - b) < kAligned; }

// True when the command is made only of DrawCommand::addQuad quads.
bool isQuadList(const DrawCommand& cmd) {
  if (cmd.vertices.size() % 4 != 0 || cmd.indices.size() != cmd.vertices.size() / 4 * 6) return false;
  static constexpr int kPattern[6] = {0, 1, 2, 0, 2, 3};
  for (std::size_t q = 0; q < cmd.vertices.size() / 4; ++q)
    for (int k = 0; k < 6; ++k)
      if (cmd.indices[q * 6 + static_cast<std::size_t>(k)] != static_cast<int>(q * 4) + kPattern[k]) return false;
  return true;
}

bool alignedOneColour(const Vertex* v) {
  return near(v[0].position.y, v[1].position.y) && near(v[1].position.x, v[2].position.x) &&
         near(v[2].position.y, v[3].position.y) && near(v[3].position.x, v[0].position.x) && v[0].color == v[1].color &&
         v[0].color == v[2].color && v[0].color == v[3].color;
}

// True when the command is drawn as rects (fills or copies) rather than as triangles.
bool drawnAsRects(const DrawCommand& cmd) {
  if (!isQuadList(cmd)) return false;
  for (std::size_t q = 0; q < cmd.vertices.size() / 4; ++q)
    if (!alignedOneColour(&cmd.vertices[q * 4])) return false;
  return true;
}

// The whole pixels a translucent rect is copied to (the solid-texture path of drawAsRects).
SDL_Rect copiedPixels(const Vertex* v, Letterbox box) {
  const Vec2 a = box.toWindow(v[0].position), c = box.toWindow(v[2].position);
  return SDL_Rect{static_cast<int>(std::min(a.x, c.x)), static_cast<int>(std::min(a.y, c.y)),
                  static_cast<int>(std::fabs(c.x - a.x)), static_cast<int>(std::fabs(c.y - a.y))};
}

// Two commands drawn as translucent untextured rects over the same whole pixels in the same colours.
bool sameTranslucentRects(const DrawCommand& a, const DrawCommand& b, Letterbox box) {
  if (a.image || b.image || a.blend != b.blend || a.indices != b.indices || a.vertices.size() != b.vertices.size() ||
      !drawnAsRects(a) || !drawnAsRects(b))
    return false;
  for (std::size_t q = 0; q < a.vertices.size() / 4; ++q) {
    const Vertex* va = &a.vertices[q * 4];
    const Vertex* vb = &b.vertices[q * 4];
    if (!(va[0].color == vb[0].color) || sdlColor(va[0].color).a == 255) return false;
    const SDL_Rect ra = copiedPixels(va, box), rb = copiedPixels(vb, box);
    if (ra.x != rb.x || ra.y != rb.y || ra.w != rb.w || ra.h != rb.h) return false;
    if (ra.w * ra.h > SdlRenderer::kSolidCacheMaxPixels) return false;  // filled by SDL at its own rounding
  }
  return true;
}
}  // namespace

bool SdlRenderer::samePicture(const DrawList& before, const DrawList& now, Letterbox box) const {
  if (!(before.size == now.size) || !(before.background == now.background) ||
      before.commands.size() != now.commands.size())
    return false;
  for (std::size_t i = 0; i < now.commands.size(); ++i) {
    const DrawCommand& a = before.commands[i];
    const DrawCommand& b = now.commands[i];
    // Blending in place rounds its own way: only the texture path's pixels are known here.
    if (!sameCommand(a, b) && (m_target || !sameTranslucentRects(a, b, box))) return false;
  }
  return true;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* softwareTarget) : m_renderer(renderer) {
  if (softwareTarget && softwareTarget->format->format == SDL_PIXELFORMAT_ARGB8888) m_target = softwareTarget;
}

SdlRenderer::~SdlRenderer() {
  for (auto& [id, t] : m_textures) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : m_tinted) SDL_DestroyTexture(t.texture);
  for (auto& [key, t] : m_solids) SDL_DestroyTexture(t.texture);
}

SDL_Texture* SdlRenderer::upload(const std::vector<std::uint32_t>& argb, int w, int h) {
  SDL_Texture* tex = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!tex) {
    Log::error(std::string("SdlRenderer: no texture of ") + std::to_string(w) + "x" + std::to_string(h) + ": " +
               SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(tex, nullptr, argb.data(), w * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  return tex;
}

namespace {
// ARGB8888 is the software blitters' home format; Image packs 0xAABBGGRR.
void toArgb(const Image& image, std::vector<std::uint32_t>& argb) {
  argb.resize(image.pixels().size());
  std::transform(image.pixels().begin(), image.pixels().end(), argb.begin(),
                 [](std::uint32_t p) { return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu); });
}

void toTintedArgb(const Image& image, SDL_Color tint, std::vector<std::uint32_t>& argb) {
  argb.resize(image.pixels().size());
  std::transform(image.pixels().begin(), image.pixels().end(), argb.begin(), [&](std::uint32_t p) {
    const std::uint32_t r = mul8(p & 0xFF, tint.r), g = mul8((p >> 8) & 0xFF, tint.g);
    const std::uint32_t b = mul8((p >> 16) & 0xFF, tint.b), a = mul8(p >> 24, tint.a);
    return (a << 24) | (r << 16) | (g << 8) | b;
  });
}
}  // namespace

// A growing image (a glyph atlas page) that gained pixels since its upload is uploaded again.
template <class Convert>
SDL_Texture* SdlRenderer::current(CachedTexture& cached, const Image& image, Convert convert) {
  if (cached.version != image.version()) {
    convert(m_argb);
    SDL_UpdateTexture(cached.texture, nullptr, m_argb.data(), image.width() * 4);
    cached.version = image.version();
  }
  return cached.texture;
}

SDL_Texture* SdlRenderer::texture(const std::shared_ptr<const Image>& image) {
  if (auto it = m_textures.find(image->id()); it != m_textures.end())
    return current(it->second, *image, [&](std::vector<std::uint32_t>& argb) { toArgb(*image, argb); });
  toArgb(*image, m_argb);
  SDL_Texture* tex = upload(m_argb, image->width(), image->height());
  if (tex) m_textures.emplace(image->id(), CachedTexture{image, tex, 0, image->version()});
  return tex;
}

SDL_Texture* SdlRenderer::tinted(const std::shared_ptr<const Image>& image, SDL_Color tint) {
  const auto key = std::make_pair(image->id(), packed(tint));
  if (auto it = m_tinted.find(key); it != m_tinted.end()) {
    it->second.lastUsed = m_frame;
    return current(it->second, *image, [&](std::vector<std::uint32_t>& argb) { toTintedArgb(*image, tint, argb); });
  }
  toTintedArgb(*image, tint, m_argb);
  SDL_Texture* tex = upload(m_argb, image->width(), image->height());
  if (tex) m_tinted.emplace(key, CachedTexture{image, tex, m_frame, image->version()});
  return tex;
}

SDL_Texture* SdlRenderer::solid(int w, int h, SDL_Color c) {
  const auto key = std::make_tuple(w, h, packed(c));
  if (auto it = m_solids.find(key); it != m_solids.end()) {
    it->second.lastUsed = m_frame;
    return it->second.texture;
  }
  const std::uint32_t argb = (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
  SDL_Texture* tex =
      upload(std::vector<std::uint32_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), argb), w, h);
  if (tex) m_solids.emplace(key, CachedTexture{{}, tex, m_frame});
  return tex;
}

void SdlRenderer::dropDeadTextures() {
  auto sweep = [this](auto& cache, bool byAge) {
    for (auto it = cache.begin(); it != cache.end();) {
      const bool dead = byAge ? m_frame - it->second.lastUsed > kUnusedFrames : it->second.image.expired();
      if (dead) {
        SDL_DestroyTexture(it->second.texture);
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  };
  sweep(m_textures, false);
  sweep(m_tinted, false);
  sweep(m_tinted, true);
  sweep(m_solids, true);
}

void SdlRenderer::draw(const DrawList& list, Letterbox box) {
  ++m_frame;
  dropDeadTextures();
  const SDL_Color bg = sdlColor(list.background);
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(m_renderer, bg.r, bg.g, bg.b, 255);
  SDL_RenderSetClipRect(m_renderer, nullptr);
  SDL_RenderClear(m_renderer);  // the whole output: the letterbox bands too
  // What lies beyond the layout's edge (a planet half off screen) stays out of the bands.
  const Vec2 from = box.toWindow({0, 0}), to = box.toWindow(list.size);
  m_clip = {static_cast<int>(std::lround(from.x)), static_cast<int>(std::lround(from.y)),
            static_cast<int>(std::lround(to.x - from.x)), static_cast<int>(std::lround(to.y - from.y))};
  SDL_RenderSetClipRect(m_renderer, &m_clip);
  findSkipped(list, box);
  for (std::size_t i = 0; i < list.commands.size(); ++i)
    if (!m_skipped[i]) drawCommand(list.commands[i], box);
}

namespace {
// The command's corners in output pixels.
std::pair<Vec2, Vec2> bounds(const DrawCommand& cmd, Letterbox box) {
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Vertex& v : cmd.vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  }
  return {box.toWindow(lo), box.toWindow(hi)};
}
}  // namespace

// Two kinds of command are not drawn at all. Pages out of view sit far off the layout and are
// still in the list: the software rasteriser would walk every one of their triangles only to clip
// them away. And a dialog is an opaque panel filled over a veil and the page under it: a command
// wholly beneath a later opaque rect fill would be overwritten pixel for pixel.
void SdlRenderer::findSkipped(const DrawList& list, Letterbox box) {
  constexpr std::size_t kMaxCovers = 32;         // bounds the test per command
  constexpr float kMinCoverPixels = 64.0f * 64;  // smaller rects rarely cover anything
  m_skipped.assign(list.commands.size(), true);
  m_covers.clear();
  auto whole = [](float v) { return v == std::floor(v); };
  for (std::size_t i = list.commands.size(); i-- > 0;) {
    const DrawCommand& cmd = list.commands[i];
    if (cmd.indices.empty()) continue;
    const auto [a, b] = bounds(cmd, box);
    if (b.x < static_cast<float>(m_clip.x) || a.x > static_cast<float>(m_clip.x + m_clip.w) ||
        b.y < static_cast<float>(m_clip.y) || a.y > static_cast<float>(m_clip.y + m_clip.h))
      continue;
    // A pixel's margin: rasterising and rounding to pixels never reach further than that.
    const float x0 = std::floor(a.x) - 1, y0 = std::floor(a.y) - 1, x1 = std::ceil(b.x) + 1, y1 = std::ceil(b.y) + 1;
    if (std::any_of(m_covers.begin(), m_covers.end(),
                    [&](const SDL_FRect& c) { return c.x <= x0 && c.y <= y0 && c.x + c.w >= x1 && c.y + c.h >= y1; }))
      continue;
    m_skipped[i] = false;
    if (cmd.image || cmd.blend != BlendMode::Alpha || m_covers.size() >= kMaxCovers || !drawnAsRects(cmd)) continue;
    for (std::size_t q = 0; q < cmd.vertices.size() / 4 && m_covers.size() < kMaxCovers; ++q) {
      const Vertex* v = &cmd.vertices[q * 4];
      if (sdlColor(v[0].color).a != 255) continue;
      const Vec2 p = box.toWindow(v[0].position), c = box.toWindow(v[2].position);
      const SDL_FRect r{std::min(p.x, c.x), std::min(p.y, c.y), std::fabs(c.x - p.x), std::fabs(c.y - p.y)};
      // Whole pixels only, so that no rounding of the fill's edges can leave a row uncovered.
      if (r.w * r.h >= kMinCoverPixels && whole(r.x) && whole(r.y) && whole(r.w) && whole(r.h)) m_covers.push_back(r);
    }
  }
}

void SdlRenderer::drawCommand(const DrawCommand& cmd, Letterbox box) {
  if (cmd.indices.empty()) return;
  SDL_SetRenderDrawBlendMode(m_renderer, sdlBlend(cmd.blend));
  if (drawAsRects(cmd, box)) return;
  SDL_Texture* tex = nullptr;
  if (cmd.image) {
    tex = texture(cmd.image);
    if (!tex) return;
    SDL_SetTextureBlendMode(tex, sdlBlend(cmd.blend));
  }
  drawGeometry(cmd, tex, box);
}

bool SdlRenderer::drawAsRects(const DrawCommand& cmd, Letterbox box) {
  if (!drawnAsRects(cmd)) return false;
  const std::size_t quads = cmd.vertices.size() / 4;

  auto dstOf = [&](const Vertex* v) {
    const Vec2 a = box.toWindow(v[0].position), c = box.toWindow(v[2].position);
    return SDL_FRect{std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y)};
  };
  if (!cmd.image) {
    std::vector<SDL_FRect> run;
    for (std::size_t q = 0; q < quads;) {
      const Color c = cmd.vertices[q * 4].color;
      run.clear();
      for (; q < quads && cmd.vertices[q * 4].color == c; ++q) run.push_back(dstOf(&cmd.vertices[q * 4]));
      const SDL_Color sc = sdlColor(c);
      if (sc.a == 255 && cmd.blend == BlendMode::Alpha) {
        // Opaque: a plain fill, in one call for the whole run.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, sc.r, sc.g, sc.b, 255);
        SDL_RenderFillRectsF(m_renderer, run.data(), static_cast<int>(run.size()));
        continue;
      }
      if (m_target && cmd.blend == BlendMode::Alpha) {
        blendInPlace(run, sc);
        continue;
      }
      // Translucent: a copy of a solid texture of the rect's size (scan lines are hundreds of these).
      for (const SDL_FRect& r : run) {
        const SDL_Rect px{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
        if (px.w <= 0 || px.h <= 0) continue;
        SDL_Texture* fill = px.w * px.h <= kSolidCacheMaxPixels ? solid(px.w, px.h, sc) : nullptr;
        if (!fill) {
          SDL_SetRenderDrawBlendMode(m_renderer, sdlBlend(cmd.blend));
          SDL_SetRenderDrawColor(m_renderer, sc.r, sc.g, sc.b, sc.a);
          SDL_RenderFillRectF(m_renderer, &r);
          continue;
        }
        SDL_SetTextureBlendMode(fill, sdlBlend(cmd.blend));
        SDL_RenderCopy(m_renderer, fill, nullptr, &px);
      }
    }
    return true;
  }
  const int tw = cmd.image->width(), th = cmd.image->height();
  const bool tintable = tw * th <= kTintCacheMaxPixels;
  for (std::size_t q = 0; q < quads; ++q) {
    const Vertex* v = &cmd.vertices[q * 4];
    const SDL_Color sc = sdlColor(v[0].color);
    const bool tint = !isWhite(sc) && tintable;
    SDL_Texture* copy = tint ? tinted(cmd.image, sc) : texture(cmd.image);
    if (!copy) continue;
    if (!tint) {
      SDL_SetTextureColorMod(copy, sc.r, sc.g, sc.b);
      SDL_SetTextureAlphaMod(copy, sc.a);
    }
    SDL_SetTextureBlendMode(copy, sdlBlend(cmd.blend));
    const float u0 = std::min(v[0].uv.x, v[2].uv.x), u1 = std::max(v[0].uv.x, v[2].uv.x);
    const float w0 = std::min(v[0].uv.y, v[2].uv.y), w1 = std::max(v[0].uv.y, v[2].uv.y);
    const SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                       static_cast<int>(std::lround(w0 * static_cast<float>(th))),
                       static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw))),
                       static_cast<int>(std::lround((w1 - w0) * static_cast<float>(th)))};
    const SDL_FRect dst = dstOf(v);
    // Corners run top-left, top-right, bottom-right, bottom-left; mirrored ones flip the copy.
    int flip = SDL_FLIP_NONE;
    if ((v[1].position.x < v[0].position.x) != (v[1].uv.x < v[0].uv.x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((v[3].position.y < v[0].position.y) != (v[3].uv.y < v[0].uv.y)) flip |= SDL_FLIP_VERTICAL;
    if (flip == SDL_FLIP_NONE && !tint && !isWhite(sc) && cmd.blend == BlendMode::Alpha &&
        blitModulated(*cmd.image, src, dst, sc))
      continue;
    if (flip == SDL_FLIP_NONE)
      SDL_RenderCopyF(m_renderer, copy, &src, &dst);
    else
      SDL_RenderCopyExF(m_renderer, copy, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  return true;
}

void SdlRenderer::blendInPlace(const std::vector<SDL_FRect>& rects, SDL_Color c) {
  SDL_RenderFlush(m_renderer);  // everything queued before lands first
  // Per channel: (destination * (255 - alpha) + source * alpha) / 255, rounded; the sum stays
  // under 65281, so 16-bit lanes never overflow. ARGB8888 is bytes B, G, R, A in memory.
  const std::uint16_t inv = static_cast<std::uint16_t>(255 - c.a);
  const std::uint16_t term[4] = {
      static_cast<std::uint16_t>(c.b * c.a + 128), static_cast<std::uint16_t>(c.g * c.a + 128),
      static_cast<std::uint16_t>(c.r * c.a + 128), static_cast<std::uint16_t>(255 * c.a + 128)};
  SDL_LockSurface(m_target);
  for (const SDL_FRect& r : rects) {
    // Pixel centres inside the rect, clipped to the layout area and the surface: what the fill
    // would cover.
    const int x0 = std::max({0, m_clip.x, static_cast<int>(std::ceil(r.x - 0.5f))});
    const int x1 = std::min({m_target->w, m_clip.x + m_clip.w, static_cast<int>(std::ceil(r.x + r.w - 0.5f))});
    const int y0 = std::max({0, m_clip.y, static_cast<int>(std::ceil(r.y - 0.5f))});
    const int y1 = std::min({m_target->h, m_clip.y + m_clip.h, static_cast<int>(std::ceil(r.y + r.h - 0.5f))});
    for (int y = y0; y < y1; ++y) {
      auto* row = static_cast<std::uint8_t*>(m_target->pixels) + static_cast<std::ptrdiff_t>(y) * m_target->pitch;
      int x = x0;
#if defined(__SSE2__)
      const __m128i vinv = _mm_set1_epi16(static_cast<short>(inv));
      const __m128i vterm =
          _mm_set_epi16(static_cast<short>(term[3]), static_cast<short>(term[2]), static_cast<short>(term[1]),
                        static_cast<short>(term[0]), static_cast<short>(term[3]), static_cast<short>(term[2]),
                        static_cast<short>(term[1]), static_cast<short>(term[0]));
      const __m128i zero = _mm_setzero_si128();
      for (; x + 4 <= x1; x += 4) {  // four pixels a step
        auto* at = reinterpret_cast<__m128i*>(row + static_cast<std::ptrdiff_t>(x) * 4);
        const __m128i p = _mm_loadu_si128(at);
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), vinv), vterm);
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), vinv), vterm);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
      }
#endif
      for (; x < x1; ++x)
        for (int k = 0; k < 4; ++k) {
          std::uint8_t& v = row[static_cast<std::ptrdiff_t>(x) * 4 + k];
          const std::uint32_t t = std::uint32_t{v} * inv + term[k];
          v = static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
        }
    }
  }
  SDL_UnlockSurface(m_target);
}

// Text is hundreds of colour-modulated glyph copies a frame, and SDL's software blit of a
// modulated texture costs several times what their pixels need. This is its arithmetic, kept bit
// for bit, for the unscaled copies glyphs are.
bool SdlRenderer::blitModulated(const Image& image, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color c) {
  if (!m_target || dst.x != std::floor(dst.x) || dst.y != std::floor(dst.y) || static_cast<int>(dst.w) != src.w ||
      static_cast<int>(dst.h) != src.h)
    return false;
  if (src.x < 0 || src.y < 0 || src.x + src.w > image.width() || src.y + src.h > image.height()) return false;
  const int dx = static_cast<int>(dst.x), dy = static_cast<int>(dst.y);
  const int x0 = std::max({0, m_clip.x, dx}), x1 = std::min({m_target->w, m_clip.x + m_clip.w, dx + src.w});
  const int y0 = std::max({0, m_clip.y, dy}), y1 = std::min({m_target->h, m_clip.y + m_clip.h, dy + src.h});
  if (x0 >= x1 || y0 >= y1) return true;
  SDL_RenderFlush(m_renderer);  // everything queued before lands first
  SDL_LockSurface(m_target);
  // Per channel, in SDL's order: source * modulation / 255; below full alpha the colour is
  // multiplied by that alpha / 255; then source + destination * (255 - alpha) / 255. Every
  // division truncates; (x + 1 + (x >> 8)) >> 8 is x / 255 for all products of two bytes.
  const std::uint32_t mr = c.r, mg = c.g, mb = c.b, ma = c.a;
  auto div255 = [](std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; };
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), full = _mm_set1_epi16(255);
  const __m128i mod =
      _mm_set_epi16(static_cast<short>(ma), static_cast<short>(mr), static_cast<short>(mg), static_cast<short>(mb),
                    static_cast<short>(ma), static_cast<short>(mr), static_cast<short>(mg), static_cast<short>(mb));
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  auto div255x = [&](__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
  };
  // Two pixels in 16-bit lanes B, G, R, A (the destination's byte order).
  auto blend2 = [&](__m128i src, __m128i dst) {
    __m128i sv = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
    sv = div255x(_mm_mullo_epi16(sv, mod));
    const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sv, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    // At full alpha x * 255 / 255 is x, so the premultiply needs no test; alpha keeps itself.
    sv = div255x(_mm_mullo_epi16(sv, _mm_or_si128(_mm_andnot_si128(alphaLanes, sa), _mm_and_si128(alphaLanes, full))));
    return _mm_add_epi16(sv, div255x(_mm_mullo_epi16(dst, _mm_sub_epi16(full, sa))));
  };
#endif
  for (int y = y0; y < y1; ++y) {
    const std::uint32_t* in =
        image.pixels().data() + static_cast<std::ptrdiff_t>(src.y + y - dy) * image.width() + (src.x - dx);
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(m_target->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * m_target->pitch);
    int x = x0;
#if defined(__SSE2__)
    for (; x + 4 <= x1; x += 4) {  // four pixels a step
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
      auto* at = reinterpret_cast<__m128i*>(out + x);
      const __m128i dp = _mm_loadu_si128(at);
      const __m128i lo = blend2(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
      const __m128i hi = blend2(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
      _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < x1; ++x) {
      const std::uint32_t p = in[x];  // 0xAABBGGRR
      const std::uint32_t sa = div255((p >> 24) * ma);
      std::uint32_t sr = div255((p & 0xFF) * mr), sg = div255(((p >> 8) & 0xFF) * mg);
      std::uint32_t sb = div255(((p >> 16) & 0xFF) * mb);
      sr = div255(sr * sa);
      sg = div255(sg * sa);
      sb = div255(sb * sa);
      const std::uint32_t d = out[x], keep = 255 - sa;
      const std::uint32_t da = sa + div255(keep * (d >> 24)), dr = sr + div255(keep * ((d >> 16) & 0xFF));
      const std::uint32_t dg = sg + div255(keep * ((d >> 8) & 0xFF)), db = sb + div255(keep * (d & 0xFF));
      out[x] = (da << 24) | (dr << 16) | (dg << 8) | db;
    }
  }
  SDL_UnlockSurface(m_target);
  return true;
}

void SdlRenderer::drawGeometry(const DrawCommand& cmd, SDL_Texture* tex, Letterbox box) {
  m_vertices.clear();
  m_vertices.reserve(cmd.vertices.size());
  for (const Vertex& v : cmd.vertices) {
    const Vec2 p = box.toWindow(v.position);
    m_vertices.push_back({{p.x, p.y}, sdlColor(v.color), {v.uv.x, v.uv.y}});
  }
  if (tex) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  SDL_RenderGeometry(m_renderer, tex, m_vertices.data(), static_cast<int>(m_vertices.size()), cmd.indices.data(),
                     static_cast<int>(cmd.indices.size()));
}

}  // namespace eng
