// EActiveMode: a plugin's declared mode; exposed by the plugin object, decided by nothing.
#pragma once

#include "game/config/EnumName.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ember::cfg::plugin {

enum class EActiveMode : std::int32_t { Active = 0, Passive = 1 };

inline constexpr std::array<EnumEntry<EActiveMode>, 2> kEActiveModeNames{{
    {EActiveMode::Active, "Active"},
    {EActiveMode::Passive, "Passive"},
}};

constexpr std::optional<std::string_view> nameOf(EActiveMode v) { return findEnumName(kEActiveModeNames, v); }

}  // namespace ember::cfg::plugin
