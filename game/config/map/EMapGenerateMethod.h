// EMapGenerateMethod: how a level fills its reactor. Only these two exist; the level reader
// refuses any other value, since generating such a map would fail when the level is entered.
#pragma once

#include "game/config/EnumName.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ember::cfg::map {

enum class EMapGenerateMethod : std::int32_t { Tutorial = 0, Default = 1 };

inline constexpr std::array<EnumEntry<EMapGenerateMethod>, 2> kEMapGenerateMethodNames{{
    {EMapGenerateMethod::Tutorial, "Tutorial"},
    {EMapGenerateMethod::Default, "Default"},
}};

constexpr std::optional<std::string_view> nameOf(EMapGenerateMethod v) {
  return findEnumName(kEMapGenerateMethodNames, v);
}

}  // namespace ember::cfg::map
