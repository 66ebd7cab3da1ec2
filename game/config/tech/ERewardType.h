// ERewardType: what travelling to a planet grants. Lives with the tech tables although only
// the level record uses it; any integer loads, only Plugin has a meaning in play.
#pragma once

#include "game/config/EnumName.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ember::cfg::tech {

enum class ERewardType : std::int32_t { Default = 0, Plugin = 1, Event = 2, ActiveSkill = 3, Tech = 4 };

inline constexpr std::array<EnumEntry<ERewardType>, 5> kERewardTypeNames{{
    {ERewardType::Default, "Default"},
    {ERewardType::Plugin, "Plugin"},
    {ERewardType::Event, "Event"},
    {ERewardType::ActiveSkill, "ActiveSkill"},
    {ERewardType::Tech, "Tech"},
}};

constexpr std::optional<std::string_view> nameOf(ERewardType v) { return findEnumName(kERewardTypeNames, v); }

}  // namespace ember::cfg::tech
