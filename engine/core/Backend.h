// Backend: what a platform gives the World each frame (time, input, drawing, pacing) and the
// application services that reach outside (quit, URLs). Headless and SDL implement it.
#pragma once

#include "engine/core/Input.h"
#include "engine/core/Math.h"

#include <string>

namespace eng {

class World;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual double frameDelta() = 0;                // unscaled seconds of the frame now starting
  virtual double realtime() const = 0;            // seconds since start-up
  virtual void pollInput(InputState& state) = 0;  // fills this frame's snapshot
  virtual void draw(World&) {}
  virtual void pace(int /*targetFps*/) {}
  virtual Vec2 screenSize() const = 0;  // pixels
  virtual void quit() { m_quitRequested = true; }
  virtual void openURL(const std::string& url) = 0;
  bool quitRequested() const { return m_quitRequested; }

 protected:
  bool m_quitRequested = false;
};

}  // namespace eng
