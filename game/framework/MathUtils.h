// MathUtils: the seeded generator that makes level generation repeatable for a seed: a 32-bit
// xorshift (13, 17, 5). Seed 0 stays 0 for ever and every draw gives its lower end, as it always
// has: runs recorded with it must replay. Main thread only; one state for the process.
#pragma once

#include <cstdint>

namespace ember {

class MathUtils {
 public:
  MathUtils() = delete;

  static void InitState(std::uint32_t seed);  // the state becomes the seed advanced once
  // A value in [from, to) for from < to, from the state before it advances (multiply-high, not a
  // remainder). from == to gives from; the state still advances.
  static std::int32_t GetRandom(std::int32_t from, std::int32_t to);

  static std::uint32_t State() { return _random; }
  static constexpr std::uint32_t Advance(std::uint32_t x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
  }

 private:
  static inline std::uint32_t _random = 0;
};

}  // namespace ember
