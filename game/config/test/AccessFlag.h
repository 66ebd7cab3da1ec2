// AccessFlag: bit flags kept with the table formats; nothing uses them. READ_WRITE is the union
// of WRITE and READ.
#pragma once

#include "game/config/EnumName.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ember::cfg::test {

enum class AccessFlag : std::int32_t { WRITE = 1, READ = 2, TRUNCATE = 4, NEW = 8, READ_WRITE = WRITE | READ };

// A set of flags combines and tests bit by bit.
constexpr AccessFlag operator|(AccessFlag a, AccessFlag b) {
  return static_cast<AccessFlag>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr AccessFlag operator&(AccessFlag a, AccessFlag b) {
  return static_cast<AccessFlag>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

inline constexpr std::array<EnumEntry<AccessFlag>, 5> kAccessFlagNames{{
    {AccessFlag::WRITE, "WRITE"},
    {AccessFlag::READ, "READ"},
    {AccessFlag::TRUNCATE, "TRUNCATE"},
    {AccessFlag::NEW, "NEW"},
    {AccessFlag::READ_WRITE, "READ_WRITE"},
}};

constexpr std::optional<std::string_view> nameOf(AccessFlag v) { return findEnumName(kAccessFlagNames, v); }

}  // namespace ember::cfg::test
