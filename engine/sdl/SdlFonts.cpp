// installSdlFonts: settings, then the environment, then fontconfig.

#include "engine/sdl/SdlFonts.h"

#include "engine/core/Log.h"
#include "engine/sdl/SdlFont.h"
#include "engine/sdl/SdlFontLookup.h"
#include "engine/text/Fonts.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>

namespace eng {

namespace {

std::optional<FontFace> chooseFace(const std::string& setting, const char* envName, const char* pattern) {
  if (!setting.empty()) return parseFontFace(setting);
  if (const char* env = std::getenv(envName); env && *env) return parseFontFace(env);
  return pattern ? matchFont(pattern) : std::nullopt;
}

struct Installed {
  std::optional<FontFace> regular, bold;
};
Installed& installed() {
  static Installed i;
  return i;
}

// Installs the pair, or gives the reason it cannot.
bool install(const FontFace& regular, const FontFace& bold, std::string& problem) {
  if (installed().regular == regular && installed().bold == bold && Fonts::glyphs()) return true;
  try {
    auto font = std::make_shared<SdlFont>(regular, bold);
    Fonts::install(font, font);
    installed() = {regular, bold};
    return true;
  } catch (const std::exception& e) {
    problem = e.what();
    return false;
  }
}

// The pair, or, when only the bold face fails, the regular face for both: a broken bold font
// alone is no reason to say that no font works.
bool installPair(const FontFace& regular, const FontFace& bold, std::string& problem) {
  if (install(regular, bold, problem)) return true;
  if (bold == regular) return false;
  std::string regularProblem;
  if (!install(regular, regular, regularProblem)) return false;
  Log::warning("text: " + problem + " (EMBERARK_FONT_BOLD or the font setting); bold text uses the regular font");
  return true;
}

bool installSystemFont(const FontSettings& settings, bool keepBoldOverride) {
  const auto regular = matchFont(kRegularFontPattern);
  if (!regular) {
    Log::warning("text: no font found; install fonts-noto-cjk (scripts/setup) or set EMBERARK_FONT to a font file");
    return false;
  }
  auto bold = keepBoldOverride ? chooseFace(settings.bold, "EMBERARK_FONT_BOLD", kBoldFontPattern)
                               : matchFont(kBoldFontPattern);
  if (!bold) bold = regular;
  std::string problem;
  if (installPair(*regular, *bold, problem)) return true;
  Log::warning("text: " + problem + "; install fonts-noto-cjk (scripts/setup) or set EMBERARK_FONT to a font file");
  return false;
}

}  // namespace

bool installSdlFonts(const FontSettings& settings) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::warning(std::string("text: SDL_ttf does not start (") + TTF_GetError() + "); text will not be drawn");
    return false;
  }
  const auto regular = chooseFace(settings.regular, "EMBERARK_FONT", nullptr);
  if (!regular) return installSystemFont(settings, /*keepBoldOverride=*/true);
  // An overridden regular face is not paired with fontconfig's bold, which may be another family.
  auto bold = chooseFace(settings.bold, "EMBERARK_FONT_BOLD", nullptr);
  if (!bold) bold = regular;
  std::string problem;
  if (installPair(*regular, *bold, problem)) return true;
  // A broken override still gives readable text: the system's CJK font, with a warning.
  Log::warning("text: " + problem + " (EMBERARK_FONT or the font setting); using the system's CJK font instead");
  return installSystemFont(settings, /*keepBoldOverride=*/false);
}

}  // namespace eng
