// AbstractTcpSocket: where a read may cut a UTF-8 character.

#include "game/framework/AbstractTcpSocket.h"

namespace ember {

std::size_t AbstractTcpSocket::WholeUtf8Prefix(std::string_view text) {
  // Walk back over at most three continuation bytes to the lead byte of the last character.
  std::size_t i = text.size();
  int continuation = 0;
  while (i > 0 && continuation < 3 && (static_cast<unsigned char>(text[i - 1]) & 0xC0) == 0x80) {
    --i;
    ++continuation;
  }
  if (i == 0) return text.size();  // only continuation bytes: not ours to hold back
  const auto lead = static_cast<unsigned char>(text[i - 1]);
  const int needed = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (needed == 0 || continuation >= needed) return text.size();  // whole, or stray bytes passed on
  return i - 1;
}

}  // namespace ember
