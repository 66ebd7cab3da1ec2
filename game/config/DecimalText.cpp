// DecimalText: std::from_chars does the digits; the sign is handled here because from_chars
// takes no '+'.

#include "game/config/DecimalText.h"

#include "game/config/ShownText.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace ember::cfg {

// Reads a whole text as a signed decimal within the closed range lo to hi, and words the message
// when that fails. The fault travels in DecimalValue: parseDecimalInt32() folds both kinds into
// nullopt, while decimalFaultText() tells them apart and must be given the same text and range.
DecimalValue parseDecimal(std::string_view text, std::int64_t lo, std::int64_t hi) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  // Without the second test "+-5" would pass as -5, since from_chars accepts a minus.
  if (digits.empty() || (digits.front() == '-' && text.front() == '+')) return {0, DecimalValue::Fault::NotDecimal};
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // On overflow from_chars still runs past all the digits, so a trailing letter makes even a huge
  // number NotDecimal.
  if (end != digits.data() + digits.size() || (error != std::errc() && error != std::errc::result_out_of_range))
    return {0, DecimalValue::Fault::NotDecimal};
  // Overflow leaves value at 0, which may lie in range, so error is tested too.
  if (error == std::errc::result_out_of_range || value < lo || value > hi) return {0, DecimalValue::Fault::OutOfRange};
  return {value, DecimalValue::Fault::None};
}

std::string decimalFaultText(std::string_view what, std::string_view text, const DecimalValue& parsed, std::int64_t lo,
                             std::int64_t hi) {
  if (parsed.fault == DecimalValue::Fault::OutOfRange) {
    return std::string(what) + " " + shownText(text, /*quotes=*/false) + " is out of range [" + std::to_string(lo) +
           ", " + std::to_string(hi) + "]";
  }
  return std::string(what) + " " + shownText(text) + " is not a decimal integer";
}

std::optional<std::int32_t> parseDecimalInt32(std::string_view text) {
  const DecimalValue parsed =
      parseDecimal(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  if (parsed.fault != DecimalValue::Fault::None) return std::nullopt;
  return static_cast<std::int32_t>(parsed.value);
}

}  // namespace ember::cfg
