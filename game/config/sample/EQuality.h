// EQuality: item quality of the sample table's namespace; no record field uses it. No member has
// the value 0.
#pragma once

#include "game/config/EnumName.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ember::cfg::sample {

enum class EQuality : std::int32_t { WHITE = 1, BLUE = 2, PURPLE = 3, RED = 4 };

inline constexpr std::array<EnumEntry<EQuality>, 4> kEQualityNames{{
    {EQuality::WHITE, "WHITE"},
    {EQuality::BLUE, "BLUE"},
    {EQuality::PURPLE, "PURPLE"},
    {EQuality::RED, "RED"},
}};

constexpr std::optional<std::string_view> nameOf(EQuality v) { return findEnumName(kEQualityNames, v); }

}  // namespace ember::cfg::sample
