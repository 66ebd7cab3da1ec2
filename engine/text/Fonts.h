// Fonts: the font that layout measures with and drawing rasterises from, one per process. The
// fixed headless metrics and no glyphs until a backend installs a real font (the SDL backend
// does at start-up). Main thread only.
#pragma once

#include "engine/text/FontMetrics.h"
#include "engine/text/GlyphSource.h"

#include <memory>

namespace eng::Fonts {

// Valid until the next install or reset.
const FontMetrics& metrics();
GlyphSource* glyphs();  // null: text is laid out but not drawn
// Null metrics mean the fixed ones.
void install(std::shared_ptr<const FontMetrics> metrics, std::shared_ptr<GlyphSource> glyphs = nullptr);
void reset();  // back to the fixed metrics and no glyphs (tests)

}  // namespace eng::Fonts
