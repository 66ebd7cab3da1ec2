// TimeScaler: the global time-scale event. Anything may raise it (a feedback sequence, a debug key,
// a speed-up routine): the scale is set at once, without easing, and either held until the next
// change or held for some unscaled seconds and then the earlier scale restored. As every
// time-scale change, it applies from the next frame. Main thread only; state per world.
#pragma once

namespace eng {

struct TimeScaleChange {
  double scale = 1;        // 0 freezes scaled time; default 1
  double seconds = 0;      // unscaled seconds the scale is held before the earlier one returns
  bool untilNext = false;  // held until the next change (seconds unused); default false
};

namespace TimeScaler {
// Throws UsageError for a negative or NaN scale or seconds. A timed change raised while another
// is held replaces it and restores, in the end, the scale from before the first one.
void raise(const TimeScaleChange& change);
bool holding();  // a timed change is waiting to restore the earlier scale
}  // namespace TimeScaler

}  // namespace eng
