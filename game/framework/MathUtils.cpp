// MathUtils: all in unsigned 32-bit arithmetic, so nothing overflows a signed type.

#include "game/framework/MathUtils.h"

namespace ember {

void MathUtils::InitState(std::uint32_t seed) { _random = Advance(seed); }

std::int32_t MathUtils::GetRandom(std::int32_t from, std::int32_t to) {
  const std::uint32_t t = _random;
  _random = Advance(t);
  const std::uint32_t range = static_cast<std::uint32_t>(to) - static_cast<std::uint32_t>(from);
  const auto high = static_cast<std::uint32_t>((static_cast<std::uint64_t>(t) * range) >> 32);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(from) + high);
}

}  // namespace ember
