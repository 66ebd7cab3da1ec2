// Pointer events on the screen canvas and the interfaces that receive them. A component takes an
// event by also deriving from one of these (class Panel final : public Component, public
// eng::PointerClickHandler). The canvas finds the topmost element under the pointer and gives each
// kind of event to the nearest object, from that element up through its parents, that handles it.
// The canvas never consumes input: eng::Input still reports every touch to in-world code.
#pragma once

#include "engine/core/Math.h"

namespace eng {

struct PointerEvent {
  Vec2 position;       // screen pixels, origin bottom-left, y up (as eng::Input)
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // screen pixels moved since the previous drag event
  float scroll = 0;    // the "Mouse ScrollWheel" axis this frame (onScroll only)
};

// Press and release of the object that took the press (the release comes wherever the pointer is).
class PointerPressHandler {
 public:
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}

 protected:
  ~PointerPressHandler() = default;
};

// A click: press and release on the same object, with no drag of another object in between.
class PointerClickHandler {
 public:
  virtual void onPointerClick(const PointerEvent& event) = 0;

 protected:
  ~PointerClickHandler() = default;
};

// A drag begins once the pointer has moved kDragThreshold pixels from the press.
class PointerDragHandler {
 public:
  static constexpr float kDragThreshold = 10;  // screen pixels
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent& event) = 0;
  virtual void onEndDrag(const PointerEvent&) {}

 protected:
  ~PointerDragHandler() = default;
};

// The scroll wheel over the object (or a child of it).
class PointerScrollHandler {
 public:
  virtual void onScroll(const PointerEvent& event) = 0;

 protected:
  ~PointerScrollHandler() = default;
};

}  // namespace eng
