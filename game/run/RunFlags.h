// RunFlags: the two process-wide flags of a run. They live here, below the level manager and the
// screens that read them; GameMain, which sets them up, exposes them under its own name.
#pragma once

namespace ember {

struct RunFlags {
  static inline bool IsGameOver = false;  // the run is lost; blocks level entry and planet clicks
  static inline bool IsReplay = false;    // the scene was reloaded from the lose page; never cleared
};

}  // namespace ember
