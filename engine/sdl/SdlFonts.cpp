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

}  // namespace

bool installSdlFonts(const FontSettings& settings) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::warning(std::string("text: SDL_ttf does not start (") + TTF_GetError() + "); text will not be drawn");
    return false;
  }
  const char* regularEnv = std::getenv("EMBERARK_FONT");
  const bool overridden = !settings.regular.empty() || (regularEnv && *regularEnv);
  const auto regular = chooseFace(settings.regular, "EMBERARK_FONT", kRegularFontPattern);
  if (!regular) {
    Log::warning("text: no font found; install fonts-noto-cjk (scripts/setup) or set EMBERARK_FONT to a font file");
    return false;
  }
  // An overridden regular face is not paired with fontconfig's bold, which may be another family.
  auto bold = chooseFace(settings.bold, "EMBERARK_FONT_BOLD", overridden ? nullptr : kBoldFontPattern);
  if (!bold) bold = regular;
  if (installed().regular == regular && installed().bold == bold && Fonts::glyphs()) return true;
  try {
    auto font = std::make_shared<SdlFont>(*regular, *bold);
    Fonts::install(font, font);
    installed() = {regular, bold};
    return true;
  } catch (const std::exception& e) {
    Log::warning(std::string("text: ") + e.what() + "; set EMBERARK_FONT to a font file");
    return false;
  }
}

}  // namespace eng
