// ESkillType: passive skills apply their effect once on registration; active ones are not made.
#pragma once

#include <cstdint>

namespace ember {

enum class ESkillType : std::int32_t { Passive = 0, Active = 1 };

}  // namespace ember
