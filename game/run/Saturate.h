// saturate32 / clampTo: the game's rule for sums of energy, capacity and counts: they are taken
// in 64 bits and then held to a 32-bit range instead of wrapping around.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ember {

inline constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// v held to [lo, hi] (both inside the 32-bit range).
constexpr std::int32_t clampTo(std::int64_t v, std::int64_t lo, std::int64_t hi) {
  return static_cast<std::int32_t>(std::clamp(v, lo, hi));
}
constexpr std::int32_t saturate32(std::int64_t v) { return clampTo(v, kInt32Min, kInt32Max); }

// a + b, held to the 64-bit range (callers may pass any 64-bit change).
constexpr std::int64_t addSat(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace ember
