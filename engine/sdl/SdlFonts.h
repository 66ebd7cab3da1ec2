// installSdlFonts: finds the text fonts, opens them and installs them as eng::Fonts (metrics and
// glyphs). The backends call it at start-up; tools and tests that draw text may call it too.
#pragma once

#include <string>

namespace eng {

struct FontSettings {
  std::string regular;  // "FILE" or "FILE:FACE"; empty: $EMBERARK_FONT, else fontconfig's Noto Sans CJK SC
  std::string bold;     // the same for bold; empty: $EMBERARK_FONT_BOLD, else fontconfig, else the regular face
};

// True when a real font is installed. An override that cannot be loaded falls back to fontconfig's
// CJK font with a warning. Without any usable font it logs a warning that names the fix and leaves
// the fixed metrics (text is laid out but not drawn); play and shot then refuse to run.
// A second call with the same settings keeps the installed font.
bool installSdlFonts(const FontSettings& settings = {});

}  // namespace eng
