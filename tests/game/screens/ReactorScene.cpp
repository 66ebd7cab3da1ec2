// ReactorScene: the game scene over the trace tables, for the reactor view tests.

#include "tests/game/screens/ReactorScene.h"

#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include "game/config/Tables.h"
#include "game/content/GameScene.h"
#include "game/content/ReactorViewTemplates.h"
#include "game/flow/GameMain.h"
#include "game/flow/RunStart.h"
#include "game/framework/EventBus.h"
#include "game/levels/LevelManager.h"
#include "game/platform/PrivacyPanel.h"
#include "game/player/PlayerHelper.h"
#include "game/reactor/Element.h"
#include "game/reactor/Map.h"
#include "game/run/Mgr.h"
#include "game/run/RAM.h"
#include "game/screens/pages/SimUI_Button_TopRoomSelector.h"
#include "game/screens/reactor/GridManager.h"
#include "game/screens/reactor/SimUI_Element.h"
#include "game/screens/story/TutorialMgr.h"
#include "game/ui/AnimationTimelineController.h"
#include "game/ui/SimUI_Button.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace views_test {

ReactorScene::ReactorScene(double step, std::uint32_t seed, bool registered, bool mainMenu, ember::EPlatform platform,
                           bool firstStart)
    : m_game(eng::test::GameOptions{.step = step}) {
  static std::atomic<int> counter{0};
  m_assets = std::filesystem::temp_directory_path() /
             ("emberark-views-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  const auto json = m_assets / "Config" / "Json";
  std::filesystem::remove_all(m_assets);  // a process of the same id may have left it behind
  std::filesystem::create_directories(json);
  const auto tables = std::filesystem::path(EMBER_TEST_DATA_DIR) / "traces" / "tables";
  for (const ember::cfg::TableInfo& info : ember::cfg::kTableInfos) {
    const std::string file = std::string(info.name) + ".json";
    std::filesystem::copy_file(tables / file, json / file);
  }
  const auto images = std::filesystem::path(EMBER_SOURCE_DIR) / "assets";  // the card's balls, the lab's atlas
  for (const char* folder : {"Image", "SpriteAtlas"})
    std::filesystem::copy(images / folder, m_assets / folder, std::filesystem::copy_options::recursive);
  m_root.emplace(m_assets);
  ember::GameMain::IsGameOver = false;
  ember::GameMain::IsReplay = false;
  if (!firstStart) eng::Prefs::setInt(ember::PrivacyPanel::_privacyKey, 1);  // in the Game's own data folder

  if (registered) {
    ember::RegisterGameScene(
        [mainMenu, platform] { return ember::GameSceneSettings{.platform = platform, .mainMenu = mainMenu}; });
    m_game.loadScene(ember::kGameSceneIndex);
  } else {
    m_game.build([mainMenu, platform] { ember::BuildGameScene({.platform = platform, .mainMenu = mainMenu}); });
  }
  m_game.runFrame();  // GameMain loads the tables; the grid manager builds the grid
  m_game.runFrame();  // the cell views start and subscribe; the stored consent's show moves the game into view
  if (!mainMenu) ember::RunStart::StartRun(seed);
}

ReactorScene::~ReactorScene() {
  m_root.reset();  // put back before the game is torn down
  std::error_code ec;
  std::filesystem::remove_all(m_assets, ec);
  ember::GameMain::IsGameOver = false;
  ember::GameMain::IsReplay = false;
  ember::RAM::MAX_PLANET_DEPTH = 3;
  ember::TutorialMgr::NoTutorial = false;  // process-wide switches a run may leave changed
  ember::SimUI_Button::Switch_ButtonActive = true;
  ember::SimUI_Button_TopRoomSelector::Switch_TopRoomSelector = true;
}

void ReactorScene::enter(std::string_view levelId) {
  ember::LevelManager* levels = ember::Mgr::LevelManager().As<ember::LevelManager>();
  ember::Level_V2* level = levels->GetLevel(levelId);
  if (!level) throw std::invalid_argument("no level " + std::string(levelId));
  levels->EnterLevel(*level);
}

void ReactorScene::react() { ember::PlayerHelper::StartLink(); }

void ReactorScene::send(ember::IEventMessage* message) { ember::EventBus::SendMessage(message); }

ember::GridManager& ReactorScene::grid() {
  ember::GridManager* g = ember::GridManager::instance();
  if (!g) throw std::logic_error("no grid manager in the scene");
  return *g;
}

ember::SimUI_Element& ReactorScene::view(ember::GridPos cell) {
  ember::SimUI_Element* v = grid().GetElement(cell);
  if (!v) throw std::out_of_range("no view at " + std::to_string(cell.x) + "," + std::to_string(cell.y));
  return *v;
}

ember::Map& ReactorScene::map() {
  ember::Map* m = ember::Mgr::LevelManager().As<ember::LevelManager>()->NowMap();
  if (!m) throw std::logic_error("no current map");
  return *m;
}

int ReactorScene::balls(ember::GridPos cell) {
  int n = 0;
  for (const auto& b : view(cell).Balls)
    if (b) ++n;
  return n;
}

int ReactorScene::pile(ember::GridPos cell) {
  const ember::Element* e = map().GetElement(cell);
  return e ? e->Value() : -1;
}

std::size_t ReactorScene::waitingSteps() {
  const auto* queue = ember::AnimationTimelineController::Instance();
  return queue ? queue->WaitingCount() : 0;
}

void ReactorScene::tapObject(std::string_view name) {
  eng::Object* object = eng::find(name);
  if (!object) throw std::invalid_argument("no active object named " + std::string(name));
  eng::Vec3 at = object->position();
  if (const auto* control = object->getComponent<ember::SimUI_Button>()) at = at + control->_triggerCenter;
  m_game.touchDown(screenOf(at));
  m_game.runFrames(2);  // the cursor moves in the first, the control sees it in the second
  m_game.touchUp();
  m_game.runFrames(2);  // the touch ends in the first; a new one may land in the next
}

eng::Vec2 ReactorScene::screenOf(eng::Vec3 world) {
  const eng::Camera* camera = eng::Camera::main();
  if (!camera) throw std::logic_error("no main camera");
  return camera->worldToScreen(world);
}

eng::Vec3 worldAtPixel(float x, float y) {
  return {(x - 960.0f) / ember::kWorldPixelsPerUnit, (540.0f - y) / ember::kWorldPixelsPerUnit, 0};
}

}  // namespace views_test
