// installSdlFonts: finds the text fonts, opens them and installs them as eng::Fonts (metrics and
// glyphs). The backends call it at start-up; tools and tests that draw text may call it too.
#pragma once

#include "engine/window/WindowLayer.h"

#include <string>

namespace eng {

// True when a real font is installed. An override that cannot be loaded falls back to fontconfig's
// CJK font with a warning. Without any usable font it logs a warning that names the fix and leaves
// the fixed metrics (text is laid out but not drawn); play and shot then refuse to run.
// A second call with the same settings keeps the installed font.
bool installSdlFonts(const FontSettings& settings = {});

}  // namespace eng
