// ESkillPlace: where a granted boost came from: the tech tree, or the boost bar outside it.
// Standalone so that Evt_SkillChange can carry it without the skill classes.
#pragma once

#include <cstdint>

namespace ember {

enum class ESkillPlace : std::int32_t { None = 0, TechTree = 1, Bar = 2 };

}  // namespace ember
