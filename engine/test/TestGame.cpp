// eng::test::Game: headless world, recorded log and a private data folder per test.

#include "engine/test/TestGame.h"

#include "engine/core/App.h"

#include <atomic>
#include <unistd.h>

namespace eng::test {

// Sets up the log and a data folder, then creates a world on a headless backend that tests drive
// frame by frame. The world owns the backend, while a raw pointer kept beside it takes the
// injected input, so it is valid only as long as the world lives.
Game::Game(GameOptions options) {
  auto backend = std::make_unique<HeadlessBackend>(options.step);
  m_backend = backend.get();
  Log::setEcho(options.echoLog);
  Log::setRecording(true);
  Log::clearHistory();
  if (options.dataFolder.empty()) {
    static std::atomic<int> counter{0};
    // The process id separates test binaries running at once, the counter separates games within
    // one process.
    m_dataFolder = std::filesystem::temp_directory_path() /
                   ("emberark-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(m_dataFolder);
    m_ownsDataFolder = true;
  } else {
    m_dataFolder = options.dataFolder;
  }
  App::setDataFolder(m_dataFolder);
  m_world = std::make_unique<World>(std::move(backend), AppConfig{.frameCap = 0});
}

Game::~Game() {
  // The world goes first, while its folder still exists and recording is on, so entries logged
  // during its teardown are cleared below.
  m_world.reset();
  Log::setRecording(false);
  Log::clearHistory();
  Log::setEcho(true);
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  if (m_ownsDataFolder) std::filesystem::remove_all(m_dataFolder, ec);
}

void Game::build(const std::function<void()>& builder) { m_world->batch(builder); }

void Game::loadScene(int index) { m_world->loadSceneNow(index); }

void Game::runFrames(int n) {
  for (int i = 0; i < n; ++i) m_world->runFrame();
}

void Game::tap(Vec2 screen) {
  touchDown(screen);
  runFrame();
  touchUp();
  runFrame();
}

std::string Game::logText() const {
  std::string out;
  for (const auto& e : Log::history()) out += std::string(logKindName(e.kind)) + ": " + e.text + "\n";
  return out;
}

bool Game::logContains(std::string_view text) const {
  for (const auto& e : Log::history())
    if (e.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace eng::test
