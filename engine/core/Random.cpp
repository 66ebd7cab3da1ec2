// Random: xoshiro128** seeded through splitmix32; small, fast and good enough for play.

#include "engine/core/Random.h"

#include <cmath>

namespace eng::Random {

namespace {
// One generator state serves every function here, so the same seed followed by the same calls
// gives the same results. Adding or removing a draw shifts all later ones.
struct State {
  std::uint32_t s[4];
};
std::uint32_t splitmix(std::uint32_t& x) {
  std::uint32_t z = (x += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}
// splitmix advances the local seed on each call and maps distinct inputs to distinct outputs, so
// the four words differ and are never all zero, a state xoshiro cannot leave.
State make(std::uint32_t seed) {
  State st{};
  for (auto& v : st.s) v = splitmix(seed);
  return st;
}
State& state() {
  static State st = make(0x1234567u);
  return st;
}
std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
std::uint32_t next() {
  auto& s = state().s;
  const std::uint32_t result = rotl(s[1] * 5, 7) * 9;
  const std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = rotl(s[3], 11);
  return result;
}
}  // namespace

void seed(std::uint32_t seedValue) { state() = make(seedValue); }

// An empty range returns min without using a draw. Otherwise range(3, 7) has span 4, and a draw of
// 10 gives 3 + 2 = 5.
int range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

float value() { return static_cast<float>(next() >> 8) / static_cast<float>(0xFFFFFF); }  // 24 bits: 0 and 1 reachable

float range(float min, float maxInclusive) { return min + (maxInclusive - min) * value(); }

Vec2 insideUnitCircle() {
  const float angle = value() * 6.28318530718f;
  // The root spreads points evenly by area: a value of 0.25 gives radius 0.5, which encloses a
  // quarter of the disc.
  const float r = std::sqrt(value());
  return {r * std::cos(angle), r * std::sin(angle)};
}

}  // namespace eng::Random
