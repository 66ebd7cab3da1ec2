// SdlFontLookup: where the text fonts live. A setting or an environment variable may name a font
// file ("FILE" or "FILE:FACE" for a face of a collection); otherwise fontconfig is asked for Noto
// Sans CJK SC (Debian's fonts-noto-cjk), regular and bold. Runs at start-up, main thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct FontFace {
  std::filesystem::path file;
  int index = 0;  // face within a .ttc collection
  friend bool operator==(const FontFace&, const FontFace&) = default;
};

// "FILE" or "FILE:N" (N all digits); empty text gives none.
std::optional<FontFace> parseFontFace(std::string_view spec);
// fontconfig's best match for one of the fixed patterns below, or none when fc-match is missing
// or matches no file. Only these constant patterns reach the shell.
inline constexpr const char* kRegularFontPattern = "Noto Sans CJK SC:style=Regular";
inline constexpr const char* kBoldFontPattern = "Noto Sans CJK SC:style=Bold";
std::optional<FontFace> matchFont(const char* fixedPattern);

}  // namespace eng
