// TouchTracker: turns press, move and release events of the mouse's left button and of real
// fingers into one frame's touches. Touch ids are the lowest free numbers, so the first finger
// (or the mouse) is touch 0, and touch 0 also drives the left mouse button's state.
// A press and its release within one frame still count: Began (held) this frame, Ended the next.
// Positions in layout pixels, origin bottom-left, y up. Main thread only.
#pragma once

#include "engine/core/Input.h"

#include <cstdint>
#include <vector>

namespace eng {

class TouchTracker {
 public:
  // Sources: the mouse, or a platform finger id. Any integer key that stays the same per contact.
  static constexpr std::int64_t kMouse = -1;

  void press(std::int64_t source, Vec2 position);
  void move(std::int64_t source, Vec2 position);  // ignored for a source not pressed
  void release(std::int64_t source);
  void cancelAll();  // focus lost: every contact ends next frame

  // Appends this frame's touches and fills the left-button state from touch 0.
  void snapshot(InputState& state);

 private:
  struct Contact {
    std::int64_t source;
    int id;
    Vec2 position;
    bool isNew;  // not yet reported: Began next snapshot
    bool moved;
    bool released;  // reported Ended at the next snapshot after Began
  };
  int freeId() const;
  Contact* find(std::int64_t source);
  std::vector<Contact> m_contacts;
};

}  // namespace eng
