// DecimalText: the one rule for integers written as text: in the tables (plugin and boost Arg1,
// tutorial coordinates), in trace scripts and in command-line options: an optional sign and
// decimal digits, nothing else. A number that is well written but too large, even for 64 bits,
// is out of range, never "not a number" and never wrapped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ember::cfg {

struct DecimalValue {
  enum class Fault { None, NotDecimal, OutOfRange };
  std::int64_t value = 0;  // when fault is None
  Fault fault = Fault::None;
};

// "12" -> 12, "-3" -> -3, "+4" -> 4; "", " 1", "1.5", "0x10", "+-1" -> NotDecimal; a value
// outside [lo, hi] (of any length) -> OutOfRange.
DecimalValue parseDecimal(std::string_view text, std::int64_t lo, std::int64_t hi);

// The error text for a fault of parseDecimal: "SEED \"x\" is not a decimal integer",
// "--seed 99999999999999999999 is out of range [0, 4294967295]"; the value shown by shownText.
std::string decimalFaultText(std::string_view what, std::string_view text, const DecimalValue& parsed, std::int64_t lo,
                             std::int64_t hi);

// parseDecimal in the 32-bit range; none for either fault.
std::optional<std::int32_t> parseDecimalInt32(std::string_view text);

}  // namespace ember::cfg
