// Random: the engine's random source (xoshiro128**, process-wide, main thread). Seedable so that
// tests are repeatable; the game's own seeded generator for map generation is separate.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace eng::Random {
void seed(std::uint32_t seed);
int range(int min, int maxExclusive);        // min when maxExclusive <= min
float range(float min, float maxInclusive);  // both ends included
float value();                               // [0, 1]
Vec2 insideUnitCircle();                     // a point in the unit disc
}  // namespace eng::Random
