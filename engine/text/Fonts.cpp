// Fonts: the installed metrics and glyph source.

#include "engine/text/Fonts.h"

#include "engine/text/FixedFontMetrics.h"

namespace eng::Fonts {

namespace {
// Keeps the process's one pair of metrics and glyph source in a static made on first use, already
// holding the fixed metrics, so layout can measure before anything is installed.
struct Installed {
  std::shared_ptr<const FontMetrics> metrics = std::make_shared<FixedFontMetrics>();
  std::shared_ptr<GlyphSource> glyphs;
};
Installed& installed() {
  static Installed i;
  return i;
}
}  // namespace

const FontMetrics& metrics() { return *installed().metrics; }
GlyphSource* glyphs() { return installed().glyphs.get(); }

void install(std::shared_ptr<const FontMetrics> metrics, std::shared_ptr<GlyphSource> glyphs) {
  // Never stores null, because metrics() dereferences this pointer unchecked.
  installed().metrics = metrics ? std::move(metrics) : std::make_shared<FixedFontMetrics>();
  installed().glyphs = std::move(glyphs);
}

void reset() { installed() = Installed{}; }

}  // namespace eng::Fonts
