// Input and Screen: reads of the current frame's snapshot.

#include "engine/core/Input.h"

#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

namespace eng {

namespace Input {
// Answers each query from the current world's input snapshot, or its backend for the screen size,
// and stores nothing itself, so a world must exist.
int touchCount() { return static_cast<int>(world().input().touches.size()); }
Touch touch(int index) {
  const auto& t = world().input().touches;
  if (index < 0 || index >= static_cast<int>(t.size()))
    throw std::out_of_range("Input::touch(" + std::to_string(index) + ") with " + std::to_string(t.size()) +
                            " touches");
  return t[static_cast<std::size_t>(index)];
}
Vec2 mousePosition() { return world().input().mousePosition; }
namespace {
// An unknown button number reads as not pressed, where touch() throws for a bad index.
bool button(const bool (&b)[3], int i) { return i >= 0 && i < 3 && b[i]; }
}  // namespace
bool mouseButton(int b) { return button(world().input().mouseHeld, b); }
bool mouseButtonDown(int b) { return button(world().input().mouseDown, b); }
bool mouseButtonUp(int b) { return button(world().input().mouseUp, b); }
bool keyDown(std::string_view key) {
  const auto& k = world().input().keysDown;
  return std::any_of(k.begin(), k.end(), [&](const std::string& down) { return sameKeyName(down, key); });
}
bool sameKeyName(std::string_view a, std::string_view b) {
  // Folds only A to Z, independent of locale; other bytes must match exactly.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // The size check comes first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}
// Unlike key names, the axis name must match in case.
float axis(std::string_view name) { return name == "Mouse ScrollWheel" ? world().input().scrollWheel : 0.0f; }
}  // namespace Input

namespace Screen {
// The cast drops any fraction of a pixel: 1079.9 gives 1079.
int width() { return static_cast<int>(world().backend().screenSize().x); }
int height() { return static_cast<int>(world().backend().screenSize().y); }
}  // namespace Screen

}  // namespace eng
