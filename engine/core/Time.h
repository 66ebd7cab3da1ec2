// Time: the current world's clock, read-only for game code. Seconds as double; "scaled" follows
// the time scale (a change applies from the next frame), "unscaled" does not.
#pragma once

#include <cstdint>

namespace eng::Time {
double delta();          // scaled seconds of this frame (the fixed delta inside fixed steps)
double unscaledDelta();  // real seconds of this frame
double time();           // scaled seconds since the world started
double unscaledTime();
float realtimeSinceStartup();  // seconds since start-up, as the log lines print it
std::uint64_t frameCount();
double timeScale();
void setTimeScale(double scale);
double fixedDelta();
int targetFrameRate();
void setTargetFrameRate(int fps);
}  // namespace eng::Time
