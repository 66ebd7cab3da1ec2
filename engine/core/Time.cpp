// Time: thin reads of the current world's clock.

#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace eng::Time {
// Holds no state: every call goes to the one live World, and throws UsageError when there is none.
double delta() { return world().delta(); }
double unscaledDelta() { return world().unscaledDelta(); }
double time() { return world().time(); }
double unscaledTime() { return world().unscaledTime(); }
// A float's step grows with its value: from 131072 s, about 36 hours, it is 1/64 s.
float realtimeSinceStartup() { return static_cast<float>(world().realtimeSinceStartup()); }
std::uint64_t frameCount() { return world().frameCount(); }
double timeScale() { return world().timeScale(); }
void setTimeScale(double scale) { world().setTimeScale(scale); }
double fixedDelta() { return world().fixedDelta(); }
int targetFrameRate() { return world().targetFrameRate(); }
void setTargetFrameRate(int fps) { world().setTargetFrameRate(fps); }
}  // namespace eng::Time
