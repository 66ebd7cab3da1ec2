// DecimalText: the one rule for integers written as text in the tables (plugin and boost Arg1,
// tutorial coordinates): an optional sign and decimal digits, in the 32-bit range, nothing else.
// The readers refuse bad ones at load; game code that parses the same texts uses this too.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ember::cfg {

// "12" -> 12, "-3" -> -3, "+4" -> 4; "", " 1", "1.5", "0x10", "99999999999" -> none.
std::optional<std::int32_t> parseDecimalInt32(std::string_view text);

}  // namespace ember::cfg
