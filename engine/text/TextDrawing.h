// drawText: appends a laid-out text to a frame's draw list as glyph quads, one command per atlas
// page. Used by the world text and the canvas text. Glyphs are placed on whole pixels, at the pixel
// size they show at; nothing is drawn without an installed glyph source (headless).
#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/Rect.h"
#include "engine/text/TextLayout.h"

namespace eng {

struct TextPlacement {
  Vec2 origin;                 // layout pixels (y down) of the layout's top-left
  float scale = 1;             // layout pixels per layout unit
  const Rect* clip = nullptr;  // layout pixels; glyphs are cut to it
};

void drawText(const TextLayout& layout, Color textColor, const TextPlacement& at, DrawContext& ctx);

// Cuts an axis-aligned quad (layout pixels) and its uv rectangle to a clip rectangle; false when
// nothing is left.
bool clipQuad(Rect& quad, Vec2& uvMin, Vec2& uvMax, const Rect& clip);

}  // namespace eng
