// ResMgr: the missing-resource line of Utils::Load.

#include "game/framework/ResMgr.h"

#include "engine/core/Log.h"

#include <string>

namespace ember {

void Utils::logMissing(std::string_view path) { eng::Log::error(std::string(path) + "未找到资源"); }

}  // namespace ember
