// HeadlessBackend: turns injected finger events into per-frame touch phases.

#include "engine/headless/HeadlessBackend.h"

#include <algorithm>

namespace eng {

void HeadlessBackend::touchDown(Vec2 screen, int finger) {
  // A repeated down without an up replaces the old entry, so an id occurs at most once and the
  // touch starts over as Began.
  std::erase_if(m_fingers, [&](const Finger& f) { return f.id == finger; });
  m_fingers.push_back({finger, screen, true, false, false});
}

void HeadlessBackend::touchMove(Vec2 screen, int finger) {
  for (auto& f : m_fingers)
    if (f.id == finger && !f.released) {
      // Stays set until the next poll, so moving away and back between two polls still counts as
      // moved.
      f.moved = f.moved || !(f.position == screen);
      f.position = screen;
    }
}

void HeadlessBackend::touchUp(int finger) {
  // Only marks the finger; the entry has to survive until pollInput has reported it as Ended.
  for (auto& f : m_fingers)
    if (f.id == finger) f.released = true;
}

void HeadlessBackend::pressKey(std::string key) {
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  m_keys.push_back(std::move(key));
}

void HeadlessBackend::pollInput(InputState& state) {
  state.mousePosition = m_hover;
  for (auto& f : m_fingers) {
    // isNew is tested first, so a finger pressed and lifted between two polls gives Began in this
    // poll and Ended in the next, rather than losing the press.
    TouchPhase phase = f.isNew      ? TouchPhase::Began
                       : f.released ? TouchPhase::Ended
                       : f.moved    ? TouchPhase::Moved
                                    : TouchPhase::Stationary;
    state.touches.push_back({f.id, f.position, phase});
    if (f.id == 0) {
      state.mousePosition = m_hover = f.position;
      state.mouseDown[0] = f.isNew;
      state.mouseHeld[0] = !f.released || f.isNew;
      state.mouseUp[0] = f.released && !f.isNew;
    }
    f.moved = false;
    f.isNew = false;
  }
  // Fingers reported Ended this frame are gone from the next one.
  std::erase_if(m_fingers, [&](const Finger& f) {
    // Being released is not enough to drop a finger: a quick tap has so far been reported only as
    // Began and needs one more poll.
    return f.released && std::any_of(state.touches.begin(), state.touches.end(), [&](const Touch& t) {
             return t.fingerId == f.id && t.phase == TouchPhase::Ended;
           });
  });
  state.keysDown = std::move(m_keys);
  m_keys.clear();
  state.scrollWheel = m_scroll;
  m_scroll = 0;
}

}  // namespace eng
