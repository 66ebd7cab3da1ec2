// SdlRenderer: draws a DrawList with an SDL_Renderer (window or software surface). Clears the
// whole output in the list's background colour (that fills the letterbox bands), then draws each
// command through the letterbox. Axis-aligned one-colour quads go to SDL's rect fill and copy
// (the software renderer's fast paths); everything else to SDL_RenderGeometry. Images become
// textures once per image id and are dropped when the image is gone. For the software blitters,
// whose tinted and translucent-fill paths are several times slower than a plain alpha blit, a
// tinted copy and a translucent solid rect are drawn from cached textures made for that colour
// (and size); cache entries unused for kUnusedFrames frames are dropped. Given the software
// target's surface (offscreen), translucent solid rects are blended straight into its pixels,
// which makes the scan-line pass several times cheaper, and unscaled colour-modulated copies (text)
// are blended there too, with SDL's own arithmetic. Main thread only.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/sdl/Letterbox.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace eng {

class SdlRenderer {
 public:
  // Neither is owned; both must outlive this. softwareTarget: the surface a software renderer
  // draws on, for blending in place (ARGB8888 only; others are ignored).
  explicit SdlRenderer(SDL_Renderer* renderer, SDL_Surface* softwareTarget = nullptr);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  static constexpr std::uint64_t kUnusedFrames = 120;  // one second at the frame cap
  // Only small images and rects are cached per colour: a fading large sprite would otherwise
  // leave a texture per frame of its fade behind.
  static constexpr int kTintCacheMaxPixels = 128 * 128;
  static constexpr int kSolidCacheMaxPixels = 1920 * 8;

  void draw(const DrawList& list, Letterbox box);
  // Whether drawing `now` would put the same pixels on screen as drawing `before` did, both
  // through `box`: the same lists (sameDrawing), except that translucent fills drawn as rects
  // count as the same when they cover the same whole pixels (a scan line crawling by a fraction
  // of a pixel changes nothing until it crosses one).
  bool samePicture(const DrawList& before, const DrawList& now, Letterbox box) const;
  int textureCount() const { return static_cast<int>(m_textures.size() + m_tinted.size() + m_solids.size()); }

 private:
  struct CachedTexture {
    std::weak_ptr<const Image> image;
    SDL_Texture* texture;
    std::uint64_t lastUsed = 0;
    std::uint64_t version = 0;  // the image's when uploaded
  };
  SDL_Texture* texture(const std::shared_ptr<const Image>& image);
  SDL_Texture* tinted(const std::shared_ptr<const Image>& image, SDL_Color tint);
  SDL_Texture* solid(int w, int h, SDL_Color color);
  SDL_Texture* upload(const std::vector<std::uint32_t>& argb, int w, int h);
  void dropDeadTextures();
  void blendInPlace(const std::vector<SDL_FRect>& rects, SDL_Color color);
  bool blitModulated(const Image& image, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color);
  template <class Convert>
  SDL_Texture* current(CachedTexture& cached, const Image& image, Convert convert);
  void findSkipped(const DrawList& list, Letterbox box);
  void drawCommand(const DrawCommand& cmd, Letterbox box);
  bool drawAsRects(const DrawCommand& cmd, Letterbox box);
  void drawGeometry(const DrawCommand& cmd, SDL_Texture* tex, Letterbox box);

  SDL_Renderer* m_renderer;
  SDL_Surface* m_target = nullptr;
  std::vector<std::uint32_t> m_argb;  // conversion buffer of uploads
  SDL_Rect m_clip{};                  // this frame's layout area in output pixels; nothing is drawn outside it
  std::unordered_map<std::uint64_t, CachedTexture> m_textures;
  std::map<std::pair<std::uint64_t, std::uint32_t>, CachedTexture> m_tinted;  // (image id, RGBA)
  std::map<std::tuple<int, int, std::uint32_t>, CachedTexture> m_solids;      // (w, h, RGBA)
  std::uint64_t m_frame = 0;
  std::vector<SDL_Vertex> m_vertices;  // reused across commands
  std::vector<bool> m_skipped;         // this frame's commands off the layout or under a later opaque fill
  std::vector<SDL_FRect> m_covers;     // the opaque fills found so far, reused
};

}  // namespace eng
