// SdlBackend on SDL's dummy video driver (asked for by SDL_VIDEODRIVER): frames run, draw and
// pace without a display; and with no display at all, construction says so.

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Pointer.h"
#include "engine/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace eng {
namespace {

// Sets environment variables for one test and puts them back.
class ScopedEnv {
 public:
  void set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    m_saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
      if (it->second)
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        ::unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST(SdlBackend, RunsFramesOnTheDummyDriver) {
  ScopedEnv env;
  env.set("SDL_VIDEODRIVER", "dummy");
  World world(std::make_unique<SdlBackend>(), AppConfig{.frameCap = 120});
  world.createObject("cam")->addComponent<Camera>();
  world.createObject("frame")->addComponent<FrameRenderer>()->fillColor = {0, 1, 0, 1};
  Pointer::setVisible(false);
  for (int i = 0; i < 3; ++i) world.runFrame();
  Pointer::setVisible(true);
  EXPECT_EQ(world.backend().screenSize(), (Vec2{1920, 1080}));  // the layout, whatever the window
  EXPECT_GT(world.unscaledTime(), 0);
  EXPECT_EQ(world.input().touches.size(), 0u);
}

TEST(SdlBackend, WithoutADisplaySaysSo) {
  ScopedEnv env;
  env.set("SDL_VIDEODRIVER", nullptr);
  env.set("DISPLAY", nullptr);
  env.set("WAYLAND_DISPLAY", nullptr);
  try {
    SdlBackend backend;
    GTEST_SKIP() << "this machine has a display SDL reaches without X11 or Wayland (a console)";
  } catch (const NoDisplayError& e) {
    EXPECT_NE(std::string(e.what()).find("no display"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace eng
