// ClassValue: the full name is the one the pool's errors print.

#include "game/framework/ClassValue.h"

#include "game/framework/ReferencePool.h"

namespace ember {

std::string ClassValue::FullName() const { return ReferencePool::FullName(*_info); }

}  // namespace ember
