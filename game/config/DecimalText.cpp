// DecimalText: std::from_chars does the digits; the sign is handled here because from_chars
// takes no '+'.

#include "game/config/DecimalText.h"

#include <charconv>
#include <system_error>

namespace ember::cfg {

std::optional<std::int32_t> parseDecimalInt32(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  if (digits.front() == '-' && text.front() == '+') return std::nullopt;  // "+-1"
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace ember::cfg
