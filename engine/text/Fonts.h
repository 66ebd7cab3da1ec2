// Fonts: the font metrics that layout uses when none is passed. The fixed headless metrics until a
// backend installs a real font (the SDL backend does at start-up). Main thread only.
#pragma once

#include <memory>

#include "engine/text/FontMetrics.h"

namespace eng::Fonts {

// Valid until the next install or reset.
const FontMetrics& metrics();
void install(std::shared_ptr<const FontMetrics> metrics);
void reset();  // back to the fixed metrics (tests)

}  // namespace eng::Fonts
