// The engine's two failure kinds: UsageError (an engine API used wrongly; the message names the fix)
// and ENG_INVARIANT (a broken internal rule: aborts in debug/test/sanitizer builds, logs in release).
#pragma once

#include <stdexcept>
#include <string>

namespace eng {

class UsageError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] void invariantFailed(const char* expr, const char* file, int line);
void invariantLogged(const char* expr, const char* file, int line);
}  // namespace detail

}  // namespace eng

#if defined(NDEBUG) && !defined(ENG_STRICT_INVARIANTS)
#define ENG_INVARIANT(cond)                                                 \
  do {                                                                      \
    if (!(cond)) ::eng::detail::invariantLogged(#cond, __FILE__, __LINE__); \
  } while (0)
#else
#define ENG_INVARIANT(cond)                                                 \
  do {                                                                      \
    if (!(cond)) ::eng::detail::invariantFailed(#cond, __FILE__, __LINE__); \
  } while (0)
#endif
