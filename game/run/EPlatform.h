// EPlatform: the platform a build is made for; a scene setting of the platform manager.
#pragma once

#include <cstdint>

namespace ember {

enum class EPlatform : std::int32_t { Default = 0, Steam = 1, TapTap = 2 };

}  // namespace ember
