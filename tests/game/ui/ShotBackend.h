// ShotBackend: offscreen drawing with the headless backend's injected input, for tests that
// compare or keep a drawn frame while a finger is held (the cursor needs one).
#pragma once

#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/OffscreenBackend.h"

#include <memory>
#include <string>

namespace views_test {

class ShotBackend final : public eng::Backend {
 public:
  ShotBackend() : m_draw(std::make_unique<eng::OffscreenBackend>()) {}
  double frameDelta() override { return m_draw->frameDelta(); }
  double realtime() const override { return m_draw->realtime(); }
  void pollInput(eng::InputState& state) override { m_input.pollInput(state); }
  void draw(eng::World& world) override { m_draw->draw(world); }
  eng::Vec2 screenSize() const override { return m_draw->screenSize(); }
  void openURL(const std::string& url) override { m_draw->openURL(url); }
  eng::HeadlessBackend& input() { return m_input; }
  eng::OffscreenBackend& offscreen() { return *m_draw; }

 private:
  std::unique_ptr<eng::OffscreenBackend> m_draw;
  eng::HeadlessBackend m_input;
};

}  // namespace views_test
