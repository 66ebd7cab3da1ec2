// Fonts: one installed FontMetrics per process.

#include "engine/text/Fonts.h"

#include "engine/text/FixedFontMetrics.h"

namespace eng::Fonts {

namespace {
std::shared_ptr<const FontMetrics>& installed() {
  static std::shared_ptr<const FontMetrics> m = std::make_shared<FixedFontMetrics>();
  return m;
}
}  // namespace

const FontMetrics& metrics() { return *installed(); }

void install(std::shared_ptr<const FontMetrics> metrics) {
  installed() = metrics ? std::move(metrics) : std::make_shared<FixedFontMetrics>();
}

void reset() { installed() = std::make_shared<FixedFontMetrics>(); }

}  // namespace eng::Fonts
