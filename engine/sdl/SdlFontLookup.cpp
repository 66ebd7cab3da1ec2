// SdlFontLookup: the font spec syntax and a call of fc-match.

#include "engine/sdl/SdlFontLookup.h"

#include <charconv>
#include <cstdio>
#include <memory>

namespace eng {

std::optional<FontFace> parseFontFace(std::string_view spec) {
  if (spec.empty()) return std::nullopt;
  const auto colon = spec.rfind(':');
  if (colon != std::string_view::npos && colon + 1 < spec.size()) {
    const std::string_view digits = spec.substr(colon + 1);
    int index = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (ec == std::errc{} && end == digits.data() + digits.size() && index >= 0)
      return FontFace{std::filesystem::path(std::string(spec.substr(0, colon))), index};
  }
  return FontFace{std::filesystem::path(std::string(spec)), 0};
}

std::optional<FontFace> matchFont(const char* fixedPattern) {
  // fc-match prints its best match even for a family it lacks; the caller checks the file opens.
  const std::string command = std::string("fc-match -f '%{file}:%{index}' '") + fixedPattern + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[512];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
  auto face = parseFontFace(out);
  if (!face || !std::filesystem::is_regular_file(face->file)) return std::nullopt;
  return face;
}

}  // namespace eng
