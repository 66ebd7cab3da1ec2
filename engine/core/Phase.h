// Phase: the order of one frame, stated once. World::runFrame calls one function per entry, in
// this order; tests/engine/core/FrameOrderTest.cpp pins it with a recorder.
#pragma once

#include <cstdint>
#include <string_view>

namespace eng {

enum class Phase : std::uint8_t {
  Time,       // frame count, scaled and unscaled delta; a time-scale change made last frame applies now
  Input,      // touches, mouse release, keys, scroll axis: one snapshot for the whole frame
  Colliders,  // overlap queries this frame see the boxes as the frame began (a control still finds
              // the cursor in the frame a finger lifts)
  Start,      // start hooks of components not yet started; objects made during a frame start next frame
  Fixed,      // fixed steps of 0.02 s scaled time, at most AppConfig::maxFixedStepsPerFrame a frame
  Update,     // per-frame hooks, in creation order
  Routines,   // main-thread posts, then routines whose wait is over (display steps run here)
  Late,       // late hooks, after every per-frame hook and routine
  Destroy,    // end-of-frame destruction: children before parents, repeated until no new marks
  SceneLoad,  // a requested load: the old scene is destroyed completely before the new one is built
  Draw,       // drawing, then pacing to the frame cap
  None,       // outside a frame (scene building at start-up, tests)
};

constexpr std::string_view phaseName(Phase p) {
  constexpr std::string_view names[] = {"Time",     "Input", "Colliders", "Start",     "Fixed", "Update",
                                        "Routines", "Late",  "Destroy",   "SceneLoad", "Draw",  "None"};
  return names[static_cast<int>(p)];
}

}  // namespace eng
