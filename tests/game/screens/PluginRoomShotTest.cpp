// The plugin room drawn offscreen over the shipped assets: several plugins unlocked, some counts
// at 0, five plugins placed and the information window open over a placed plugin. Checks what the
// frame must hold and keeps it as plugin-room-shot-PID.png in the temporary folder for review beside
// the design.

#include "tests/game/ui/ShotBackend.h"

#include "engine/core/App.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"

#include "game/content/ChromeTemplates.h"
#include "game/content/GameScene.h"
#include "game/flow/GameMain.h"
#include "game/flow/RunStart.h"
#include "game/levels/LevelManager.h"
#include "game/platform/PrivacyPanel.h"
#include "game/player/PlayerHelper.h"
#include "game/run/Mgr.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/screens/pluginroom/EngineerRoomMgr.h"
#include "game/screens/pluginroom/SimUI_Plugin.h"
#include "game/screens/pluginroom/SimUI_Plugin_Kuai.h"
#include "game/screens/reactor/GridManager.h"
#include "game/ui/SimUI_Cursor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

using ember::GridPos;
using ember::PlayerHelper;

eng::Vec2 screenAt(eng::Vec3 world) { return eng::Camera::main()->worldToScreen(world); }

// A data folder of the test's own, removed afterwards: the consent it stores is nobody else's.
struct OwnDataFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("emberark-plugin-room-shot-" + std::to_string(::getpid()));
  OwnDataFolder() {
    std::filesystem::remove_all(path);
    eng::App::setDataFolder(path);
  }
  ~OwnDataFolder() {
    eng::App::setDataFolder({});
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  OwnDataFolder(const OwnDataFolder&) = delete;
  OwnDataFolder& operator=(const OwnDataFolder&) = delete;
};

TEST(PluginRoomShot, FivePlacedSomeEmptyAndTheInfoWindowOpen) {
  const OwnDataFolder data;
  auto backend = std::make_unique<views_test::ShotBackend>();
  views_test::ShotBackend& shot = *backend;
  eng::World world(std::move(backend), eng::AppConfig{.frameCap = 0});
  ember::GameMain::IsGameOver = false;
  eng::Prefs::setInt(ember::PrivacyPanel::_privacyKey, 1);          // agreed before: no consent panel over the room
  world.batch([] { ember::BuildGameScene({.mainMenu = false}); });  // the shipped tables and sprites
  world.runFrame();
  world.runFrame();
  ember::RunStart::StartRun(1);
  ember::LevelManager* levels = ember::Mgr::LevelManager().As<ember::LevelManager>();
  ember::Level_V2* teaching = levels->GetLevel("2_1_0");
  ASSERT_NE(teaching, nullptr);
  levels->EnterLevel(*teaching);  // its pulse emitter stands on (0, 3)

  // Held: one pulse emitter and the ship's core injector (both placed, so at 0), two diffusers,
  // three far injectors (one placed), none of the recycler or the container charger.
  for (const char* id : {"Plugin_PulseEmitter", "Plugin_NeutronDiffuser", "Plugin_NeutronDiffuser",
                         "Plugin_EnergyInfusionDevice", "Plugin_EnergyInfusionDevice", "Plugin_EnergyInfusionDevice"})
    PlayerHelper::GainPlugin(id);
  for (const char* id : {"Plugin_EnergyRecycle", "Plugin_15"}) PlayerHelper::UnlockPlugin(id);
  ASSERT_TRUE(PlayerHelper::SetPlugin({3, 6}, "Plugin_PulseEmitter"));
  ASSERT_TRUE(PlayerHelper::SetPlugin({2, 0}, "Plugin_6"));
  ASSERT_TRUE(PlayerHelper::SetPlugin({6, 4}, "Plugin_EnergyInfusionDevice"));
  ASSERT_TRUE(PlayerHelper::SetPlugin({6, 2}, "Plugin_Plug"));

  // The plugin room through its tab, then a finger resting on the teaching pulse emitter.
  shot.input().touchDown(screenAt(ember::WorldAtLayoutPixel(110, 330)));
  for (int i = 0; i < 3; ++i) world.runFrame();
  shot.input().touchUp();
  for (int i = 0; i < 3; ++i) world.runFrame();
  shot.input().touchDown(screenAt(ember::GridManager::instance()->GetIndexToWorldPos({0, 3})));
  for (int i = 0; i < 240; ++i) world.runFrame();  // the balls pop back in one by one after the page change

  int placed = 0;
  for (const auto* slot : world.findComponents<ember::SimUI_Plugin>())
    if (!slot->PluginID.empty()) ++placed;
  EXPECT_EQ(placed, 5);
  const auto* cursor = ember::RuntimeDataMgr::Instance()->Cursor.As<ember::SimUI_Cursor>();
  EXPECT_TRUE(cursor->window->activeInHierarchy());
  int empty = 0;
  const auto& blocks = ember::EngineerRoomMgr::Instance()->PluginKuaiList;
  for (const auto& block : blocks)
    if (block && block->num == 0) ++empty;
  EXPECT_GE(blocks.size(), 7u);
  EXPECT_GE(empty, 4);
  EXPECT_EQ(ember::RuntimeDataMgr::Instance()->PlayerCurrentHandPlugin, nullptr) << "a resting finger lifts nothing";

  // One name a process, so two runs side by side never overwrite each other's picture.
  const auto file =
      std::filesystem::temp_directory_path() / ("plugin-room-shot-" + std::to_string(::getpid()) + ".png");
  shot.offscreen().savePng(file);
  EXPECT_TRUE(std::filesystem::exists(file));
  shot.input().touchUp();
  world.runFrame();
}

// A finger on the last block of the right column: the information window opens to the left of
// the finger and stays inside the screen, clear of the energy number. Kept as
// plugin-room-tooltip-right.png in the temporary folder.
TEST(PluginRoomShot, TheRightColumnsInfoWindowStaysOnScreen) {
  auto backend = std::make_unique<views_test::ShotBackend>();
  views_test::ShotBackend& shot = *backend;
  eng::World world(std::move(backend), eng::AppConfig{.frameCap = 0});
  ember::GameMain::IsGameOver = false;
  eng::Prefs::setInt(ember::PrivacyPanel::_privacyKey, 1);
  world.batch([] { ember::BuildGameScene({.mainMenu = false}); });
  world.runFrame();
  world.runFrame();
  ember::RunStart::StartRun(1);
  ember::LevelManager* levels = ember::Mgr::LevelManager().As<ember::LevelManager>();
  levels->EnterLevel(*levels->GetLevel("2_1_0"));
  for (const char* id : {"Plugin_6", "Plugin_NeutronDiffuser", "Plugin_EnergyInfusionDevice"})
    PlayerHelper::GainPlugin(id);
  shot.input().touchDown(screenAt(ember::WorldAtLayoutPixel(110, 330)));  // the plugin room's tab
  for (int i = 0; i < 3; ++i) world.runFrame();
  shot.input().touchUp();
  for (int i = 0; i < 3; ++i) world.runFrame();
  const auto& blocks = ember::EngineerRoomMgr::Instance()->PluginKuaiList;
  const ember::SimUI_Plugin_Kuai* right = nullptr;
  for (const auto& block : blocks)
    if (block && (!right || block->object().position().x > right->object().position().x)) right = block.get();
  ASSERT_NE(right, nullptr);
  shot.input().touchDown(screenAt(right->object().position() + eng::Vec3(right->_triggerCenter)));
  for (int i = 0; i < 60; ++i) world.runFrame();
  const auto* cursor = ember::RuntimeDataMgr::Instance()->Cursor.As<ember::SimUI_Cursor>();
  ASSERT_TRUE(cursor->window->activeInHierarchy());
  const eng::Vec2 corner = screenAt(cursor->window->position() +
                                    eng::Vec3{cursor->window->getComponent<eng::FrameRenderer>()->size.x / 2, 0, 0});
  EXPECT_LE(corner.x, eng::Camera::main()->worldToScreen(eng::Camera::main()->screenToWorld({1920, 0})).x + 0.5f);
  shot.offscreen().savePng(std::filesystem::temp_directory_path() / "plugin-room-tooltip-right.png");
  shot.input().touchUp();
  world.runFrame();
}

}  // namespace
