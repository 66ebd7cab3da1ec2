// TimeScaler: one pending restore per world, checked in the Time phase of every frame.
// The world's Time hook holds the state, so it dies with the world.

#include "engine/feedback/TimeScaler.h"

#include "engine/core/Errors.h"
#include "engine/core/World.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

namespace {
constexpr double kEpsilon = 1e-9;  // 1/128 s frames must add up to exact hold ends

struct State {
  bool holding = false;
  double restoreTo = 1;
  double until = 0;  // unscaled time of the restore
  // The scale last asked for until the next change, and in which frame: it is the one a timed
  // change raised later in that same frame must return to (the world applies it only next frame).
  double steady = 1;
  std::uint64_t steadyFrame = ~std::uint64_t{0};
};

std::weak_ptr<State> g_state;

void restoreWhenDue(State& s) {
  World& w = world();
  if (!s.holding || w.unscaledTime() + kEpsilon < s.until) return;
  s.holding = false;
  w.setTimeScale(s.restoreTo);
}

State& state() {
  if (auto s = g_state.lock()) return *s;  // the world's hook keeps it alive
  auto s = std::make_shared<State>();
  g_state = s;
  world().addPhaseHook(Phase::Time, [s] { restoreWhenDue(*s); });
  return *s;
}
}  // namespace

void TimeScaler::raise(const TimeScaleChange& change) {
  if (!(change.scale >= 0) || !std::isfinite(change.scale))
    throw UsageError("TimeScaler::raise: the scale must be 0 or more, got " + std::to_string(change.scale));
  if (!change.untilNext && (!(change.seconds >= 0) || !std::isfinite(change.seconds)))
    throw UsageError("TimeScaler::raise: hold seconds must be 0 or more, got " + std::to_string(change.seconds) +
                     " (set untilNext to hold until the next change)");
  World& w = world();
  State& s = state();
  if (change.untilNext) {
    s.holding = false;
    s.steady = change.scale;
    s.steadyFrame = w.frameCount();
  } else {
    if (!s.holding) s.restoreTo = s.steadyFrame == w.frameCount() ? s.steady : w.timeScale();
    s.holding = true;
    s.until = w.unscaledTime() + change.seconds;
  }
  w.setTimeScale(change.scale);
}

bool TimeScaler::holding() {
  auto s = g_state.lock();
  return s && s->holding;
}

}  // namespace eng
