// ShownText: bytes below 0x20 and 0x7f become escapes; UTF-8 is kept whole, also at the cut.

#include "game/config/ShownText.h"

#include <cstdio>

namespace ember::cfg {

std::string shownText(std::string_view text, bool quotes) {
  std::size_t cut = text.size();
  if (cut > kShownTextBytes) {
    cut = kShownTextBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  }
  std::string shown = quotes ? "\"" : "";
  for (const char c : text.substr(0, cut)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\0') {
      shown += "\\0";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '"' && quotes) {
      shown += "\\\"";
    } else if (c == '\\') {
      shown += "\\\\";
    } else if (byte < 0x20 || byte == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      shown += escape;
    } else {
      shown += c;
    }
  }
  if (cut < text.size()) shown += "...";
  if (quotes) shown += "\"";
  if (cut < text.size()) shown += " (" + std::to_string(text.size()) + " bytes)";
  return shown;
}

}  // namespace ember::cfg
