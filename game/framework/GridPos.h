// GridPos: a reactor grid position, x to the right and y up, (0, 0) at the bottom-left corner.
// The four steps do not test the reactor's bounds; the callers do.
#pragma once

#include <cstdint>

namespace ember {

struct GridPos {
  std::int32_t x = 0;
  std::int32_t y = 0;

  constexpr GridPos Up() const { return {x, step(y, 1)}; }
  constexpr GridPos Down() const { return {x, step(y, -1)}; }
  constexpr GridPos Left() const { return {step(x, -1), y}; }
  constexpr GridPos Right() const { return {step(x, 1), y}; }

  friend constexpr bool operator==(GridPos a, GridPos b) = default;

 private:
  // Wraps like the 32-bit arithmetic it stands for instead of overflowing.
  static constexpr std::int32_t step(std::int32_t v, std::int32_t d) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + static_cast<std::uint32_t>(d));
  }
};

}  // namespace ember
