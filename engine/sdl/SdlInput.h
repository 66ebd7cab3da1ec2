// SdlInput: SDL events to the frame's InputState. The left mouse button and real fingers go
// through a TouchTracker (mouse = touch 0 when no finger holds it); right and middle buttons keep
// the same two-frame rule; key presses are edges, repeats dropped, named like "space", "a", "f1";
// the wheel feeds the "Mouse ScrollWheel" axis at 0.1 a notch. Mouse events SDL makes up from
// touches are dropped (the finger events carry them). Main thread only.
#pragma once

#include "engine/core/Input.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/TouchTracker.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace eng {

class SdlInput {
 public:
  static constexpr float kScrollPerNotch = 0.1f;  // what the desktop scroll axis has always read

  explicit SdlInput(Vec2 layout = {1920, 1080}) : m_layout(layout) {}

  // Where the layout sits on the screen, for mapping mouse and finger positions.
  void setView(const ScreenView& view) { m_view = view; }
  void handle(const SDL_Event& event);
  void snapshot(InputState& state);  // this frame's input; clears the edges

  // Key name of an SDL key code: SDL's name in lower case ("Space" -> "space", "F1" -> "f1").
  static std::string keyName(SDL_Keycode key);

 private:
  struct Button {
    bool held = false;
    bool pressed = false;   // since the last snapshot
    bool released = false;  // since the last snapshot
    bool upNext = false;    // pressed and released in one frame: report up in the next
  };
  Vec2 toLayout(Vec2 windowPoint) const;  // origin bottom-left, y up
  void buttonEvent(int index, bool down);

  Vec2 m_layout;
  ScreenView m_view;
  TouchTracker m_touches;
  Vec2 m_mouse;
  Button m_buttons[3];  // [0] unused: the left button is touch 0
  std::vector<std::string> m_keys;
  float m_scroll = 0;
};

}  // namespace eng
