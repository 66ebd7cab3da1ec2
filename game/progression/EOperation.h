// EOperation: what happened to a skill, carried by Evt_SkillChange. Standalone for the messages.
#pragma once

#include <cstdint>

namespace ember {

enum class EOperation : std::int32_t { None = 0, Add = 1, Remove = 2 };

}  // namespace ember
