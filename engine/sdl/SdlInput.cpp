// SdlInput: event translation and per-frame edges.

#include "engine/sdl/SdlInput.h"

#include <cctype>

namespace eng {

// Gathers SDL events between frames and hands them over as one frame's input. handle() maps
// positions through toLayout() and passes the left button and fingers to the touch tracker, while
// the other buttons, key names and wheel travel collect in members. snapshot() copies these out
// and clears the edges, so it belongs once a frame, after that frame's events.
std::string SdlInput::keyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// The view's result has y growing downwards, so it is flipped here: with a layout 1080 high, y =
// 100 becomes 980.
Vec2 SdlInput::toLayout(Vec2 windowPoint) const {
  const Vec2 p = m_view.pointToLayout(windowPoint);
  return {p.x, m_layout.y - p.y};
}

// A release counts only if the button was held, so a stray one leaves no edge.
void SdlInput::buttonEvent(int index, bool down) {
  Button& b = m_buttons[index];
  if (down) {
    b.pressed = true;
    b.held = true;
  } else if (b.held) {
    b.released = true;
    b.held = false;
  }
}

void SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      m_mouse = toLayout({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      m_touches.move(TouchTracker::kMouse, m_mouse);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      m_mouse = toLayout({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      if (e.button.button == SDL_BUTTON_LEFT) {
        if (down)
          m_touches.press(TouchTracker::kMouse, m_mouse);
        else
          m_touches.release(TouchTracker::kMouse);
      } else if (e.button.button == SDL_BUTTON_RIGHT) {
        buttonEvent(1, down);
      } else if (e.button.button == SDL_BUTTON_MIDDLE) {
        buttonEvent(2, down);
      }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are 0..1 of the window.
      const Vec2 p = toLayout({e.tfinger.x * m_view.window.x, e.tfinger.y * m_view.window.y});
      const auto source = static_cast<std::int64_t>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN)
        m_touches.press(source, p);
      else if (e.type == SDL_FINGERMOTION)
        m_touches.move(source, p);
      else
        m_touches.release(source);
      break;
    }
    case SDL_KEYDOWN:
      if (!e.key.repeat) m_keys.push_back(keyName(e.key.keysym.sym));
      break;
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports its travel negated; negating it again gives both modes the same
      // sign.
      const float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
      m_scroll += notches * kScrollPerNotch;
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_touches.cancelAll();  // no stuck finger
      break;
    default:
      break;
  }
}

void SdlInput::snapshot(InputState& state) {
  state.mousePosition = m_mouse;
  m_touches.snapshot(state);  // touch 0 overrides the mouse position and the left button
  for (int i = 1; i < 3; ++i) {
    Button& b = m_buttons[i];
    state.mouseDown[i] = b.pressed;
    state.mouseHeld[i] = b.held || (b.pressed && b.released);
    // Reads upNext before the next line replaces it. A click within one frame gives down and held
    // now, then up alone in the next frame.
    state.mouseUp[i] = b.upNext || (b.released && !b.pressed);
    // Pressed again after the release, the button is still held, so no up is owed.
    b.upNext = b.pressed && b.released && !b.held;
    b.pressed = b.released = false;
  }
  state.keysDown = std::move(m_keys);
  // A moved-from vector has unspecified contents; clearing makes it surely empty.
  m_keys.clear();
  state.scrollWheel = m_scroll;
  m_scroll = 0;
}

}  // namespace eng
