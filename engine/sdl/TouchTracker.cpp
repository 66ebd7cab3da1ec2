// TouchTracker: per-frame touch phases with the two-frame tap.

#include "engine/sdl/TouchTracker.h"

#include <algorithm>

namespace eng {

// Press, move and release events edit a list of contacts between frames; snapshot turns that list
// into touches, clears the per-frame flags and forgets the contacts it has just reported as Ended.
// A released contact stays listed until then, so its id is not given to another finger too early.
int TouchTracker::freeId() const {
  for (int id = 0;; ++id)
    if (std::none_of(m_contacts.begin(), m_contacts.end(), [&](const Contact& c) { return c.id == id; })) return id;
}

TouchTracker::Contact* TouchTracker::find(std::int64_t source) {
  for (auto& c : m_contacts)
    if (c.source == source) return &c;
  return nullptr;
}

void TouchTracker::press(std::int64_t source, Vec2 position) {
  if (Contact* c = find(source)) {
    // Pressed again before its release was reported: the contact simply continues.
    c->released = false;
    // Once set, the flag holds until the next snapshot, so a later event at an unchanged position
    // does not hide an earlier move in the same frame.
    c->moved = c->moved || !(c->position == position);
    c->position = position;
    return;
  }
  m_contacts.push_back({source, freeId(), position, true, false, false});
}

void TouchTracker::move(std::int64_t source, Vec2 position) {
  Contact* c = find(source);
  if (!c || c->released) return;
  c->moved = c->moved || !(c->position == position);
  c->position = position;
}

void TouchTracker::release(std::int64_t source) {
  if (Contact* c = find(source)) c->released = true;
}

void TouchTracker::cancelAll() {
  for (auto& c : m_contacts) c.released = true;
}

void TouchTracker::snapshot(InputState& state) {
  // List order can differ from id order: with ids 0 and 1 down, lifting 0 and pressing again
  // appends the new 0 after 1.
  std::sort(m_contacts.begin(), m_contacts.end(), [](const Contact& a, const Contact& b) { return a.id < b.id; });
  for (auto& c : m_contacts) {
    // A new contact is Began even if already released: its Ended waits for the next frame.
    const TouchPhase phase = c.isNew      ? TouchPhase::Began
                             : c.released ? TouchPhase::Ended
                             : c.moved    ? TouchPhase::Moved
                                          : TouchPhase::Stationary;
    state.touches.push_back({c.id, c.position, phase});
    if (c.id == 0) {
      state.mousePosition = c.position;
      state.mouseDown[0] = phase == TouchPhase::Began;
      state.mouseHeld[0] = phase != TouchPhase::Ended;
      state.mouseUp[0] = phase == TouchPhase::Ended;
    }
    c.isNew = false;
    c.moved = false;
  }
  // Tests the reported phase, not just the released flag, because a contact released in its first
  // frame went out as Began and must survive to be reported as Ended.
  std::erase_if(m_contacts, [&](const Contact& c) {
    return c.released && std::any_of(state.touches.begin(), state.touches.end(), [&](const Touch& t) {
             return t.fingerId == c.id && t.phase == TouchPhase::Ended;
           });
  });
}

}  // namespace eng
