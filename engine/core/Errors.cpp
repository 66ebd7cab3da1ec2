// Invariant failures: abort with the place in strict builds, log in release.

#include "engine/core/Errors.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace eng::detail {

void invariantFailed(const char* expr, const char* file, int line) {
  std::fprintf(stderr, "invariant failed: %s at %s:%d\n", expr, file, line);
  std::abort();
}

void invariantLogged(const char* expr, const char* file, int line) {
  Log::write(LogKind::Assert, std::string("invariant failed: ") + expr + " at " + file + ":" + std::to_string(line));
}

}  // namespace eng::detail
