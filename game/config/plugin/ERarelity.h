// ERarelity: a plugin's rarity (the format's spelling); random grants draw within one rarity.
#pragma once

#include "game/config/EnumName.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ember::cfg::plugin {

enum class ERarelity : std::int32_t { Common = 0, Rare = 1, Unique = 2 };

inline constexpr std::array<EnumEntry<ERarelity>, 3> kERarelityNames{{
    {ERarelity::Common, "Common"},
    {ERarelity::Rare, "Rare"},
    {ERarelity::Unique, "Unique"},
}};

constexpr std::optional<std::string_view> nameOf(ERarelity v) { return findEnumName(kERarelityNames, v); }

}  // namespace ember::cfg::plugin
