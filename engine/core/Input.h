// Input: this frame's snapshot of touches, the mouse, keys and named axes, taken in the Input phase.
// Read through the static functions; the backend fills InputState. Screen positions in pixels,
// origin bottom-left, y up.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

struct InputState {
  std::vector<Touch> touches;
  Vec2 mousePosition;
  bool mouseHeld[3] = {false, false, false};
  bool mouseDown[3] = {false, false, false};
  bool mouseUp[3] = {false, false, false};
  std::vector<std::string> keysDown;  // key names pressed this frame ("space", "escape", "a", "f1")
  float scrollWheel = 0;              // the "Mouse ScrollWheel" axis, per frame
};

namespace Input {
int touchCount();
Touch touch(int index);  // throws std::out_of_range past touchCount()
Vec2 mousePosition();
bool mouseButton(int button);
bool mouseButtonDown(int button);
bool mouseButtonUp(int button);
bool keyDown(std::string_view key);  // "F2" and "f2" are one key: every backend's names match
// Key names compare without regard to ASCII case ("Escape" is "escape").
bool sameKeyName(std::string_view a, std::string_view b);
float axis(std::string_view name);  // "Mouse ScrollWheel"; unknown names read 0
}  // namespace Input

namespace Screen {
int width();
int height();
}  // namespace Screen

}  // namespace eng
