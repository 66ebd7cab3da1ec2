// SdlRenderer: draws a DrawList with an SDL_Renderer (window or software surface). Clears the
// whole output in the list's background colour (that fills the letterbox bands), then draws each
// command through the letterbox. Axis-aligned one-colour quads go to SDL's rect fill and copy
// (the software renderer's fast paths); everything else to SDL_RenderGeometry. Images become
// textures once per image id and are dropped when the image is gone. Main thread only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/sdl/Letterbox.h"

namespace eng {

class SdlRenderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {}  // not owned; must outlive this
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void draw(const DrawList& list, Letterbox box);
  int textureCount() const { return static_cast<int>(m_textures.size()); }

 private:
  struct CachedTexture {
    std::weak_ptr<const Image> image;
    SDL_Texture* texture;
  };
  SDL_Texture* texture(const std::shared_ptr<const Image>& image);
  void dropDeadTextures();
  void drawCommand(const DrawCommand& cmd, Letterbox box);
  bool drawAsRects(const DrawCommand& cmd, SDL_Texture* tex, Letterbox box);
  void drawGeometry(const DrawCommand& cmd, SDL_Texture* tex, Letterbox box);

  SDL_Renderer* m_renderer;
  std::unordered_map<std::uint64_t, CachedTexture> m_textures;
  std::vector<SDL_Vertex> m_vertices;  // reused across commands
};

}  // namespace eng
