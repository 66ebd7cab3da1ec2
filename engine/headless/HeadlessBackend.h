// HeadlessBackend: no window. A fixed time step (1/128 s unless set), a 1920x1080 screen, input
// injected by tests and tools, and a record of quits and opened URLs. The default for tests/tools.
// Supports: [x] touches by injection  [x] mouse release  [x] keys  [x] scroll axis  [ ] drawing
#pragma once

#include "engine/core/Backend.h"

#include <string>
#include <vector>

namespace eng {

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(double step = 1.0 / 128.0) : m_step(step) {}

  double frameDelta() override {
    m_realtime += m_step;
    return m_step;
  }
  double realtime() const override { return m_realtime; }
  void pollInput(InputState& state) override;
  Vec2 screenSize() const override { return m_screen; }
  void openURL(const std::string& url) override { m_openedUrls.push_back(url); }

  void setScreenSize(Vec2 size) { m_screen = size; }

  // --- injected input, applied at the next Input phase
  void touchDown(Vec2 screen, int finger = 0);  // also presses the left mouse button for finger 0
  void touchMove(Vec2 screen, int finger = 0);
  void touchUp(int finger = 0);                  // Ended this frame; gone the frame after
  void hover(Vec2 screen) { m_hover = screen; }  // moves the mouse without a press
  void pressKey(std::string key);                // stored lower-case, as SdlInput names keys ("F2" is "f2")
  void scroll(float amount) { m_scroll += amount; }

  const std::vector<std::string>& openedUrls() const { return m_openedUrls; }
  int quitCount() const { return m_quitCount; }
  void quit() override {
    ++m_quitCount;
    Backend::quit();
  }

 private:
  struct Finger {
    int id;
    Vec2 position;
    bool isNew;
    bool moved;
    bool released;
  };
  double m_step;
  double m_realtime = 0;
  Vec2 m_screen{1920, 1080};
  std::vector<Finger> m_fingers;
  std::vector<std::string> m_keys;
  float m_scroll = 0;
  Vec2 m_hover{};
  std::vector<std::string> m_openedUrls;
  int m_quitCount = 0;
};

}  // namespace eng
