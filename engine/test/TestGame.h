// eng::test::Game: a headless world for tests. Builds a scene, runs frames, injects input and
// reads the engine log. One at a time (one World per process); the log is recorded, not echoed.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessBackend.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::test {

struct GameOptions {
  double step = 1.0 / 128.0;         // seconds per frame
  bool echoLog = false;              // also print the log to stderr
  std::filesystem::path dataFolder;  // empty: a fresh temporary folder per Game
};

class Game {
 public:
  explicit Game(GameOptions options = {});
  ~Game();

  World& world() { return *m_world; }
  HeadlessBackend& backend() { return *m_backend; }

  void build(const std::function<void()>& builder);  // builds objects as a scene builder would
  void loadScene(int index);
  void runFrame() { m_world->runFrame(); }
  void runFrames(int n);

  // Input: applied at the next frame's Input phase.
  void touchDown(Vec2 screen) { m_backend->touchDown(screen); }
  void touchMove(Vec2 screen) { m_backend->touchMove(screen); }
  void touchUp() { m_backend->touchUp(); }
  void tap(Vec2 screen);  // press in one frame, release in the next (runs both frames)
  void hover(Vec2 screen) { m_backend->hover(screen); }
  void pressKey(std::string key) { m_backend->pressKey(std::move(key)); }
  void scroll(float amount) { m_backend->scroll(amount); }

  std::vector<LogEntry> log() const { return Log::history(); }
  std::string logText() const;  // every entry, "Kind: text" a line
  bool logContains(std::string_view text) const;
  void clearLog() { Log::clearHistory(); }
  const std::filesystem::path& dataFolder() const { return m_dataFolder; }

 private:
  HeadlessBackend* m_backend;
  std::unique_ptr<World> m_world;
  std::filesystem::path m_dataFolder;
  bool m_ownsDataFolder = false;
};

}  // namespace eng::test
