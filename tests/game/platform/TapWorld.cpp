// TapWorld: the TapTap scene over the stand-in.

#include "tests/game/platform/TapWorld.h"

#include "engine/core/World.h"

#include "game/platform/LoginPanel.h"
#include "game/platform/PlatformMgr.h"
#include "game/platform/PrivacyPanel.h"
#include "game/platform/TestUIMgr.h"
#include "game/run/Mgr.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace ember::test {

TapWorld::TapWorld(const std::string& script, bool consentStored, TapSettings settings,
                   std::filesystem::path dataFolder) {
  // Together with the process id this gives each world its own folder, also when several test
  // processes run side by side.
  static std::atomic<int> counter{0};
  service = std::make_shared<StandInTapService>(StandInTapScript::Parse(script));
  // The settings, the service and the stored consent all have to be in place before the world is
  // built, because building it already starts the scene: a stored consent takes effect before the
  // first idle.
  TapManager::Configure(std::move(settings), service);
  if (dataFolder.empty()) {
    _ownFolder = std::filesystem::temp_directory_path() /
                 ("emberark-tap-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_ownFolder);
    dataFolder = _ownFolder;
  }
  std::filesystem::create_directories(dataFolder);
  // The temporary stream closes at the end of the statement, so the file is complete when the
  // world reads it.
  if (consentStored) std::ofstream(dataFolder / "prefs.json") << "{\"IsPrivacyAgree\": 1}\n";
  GameSceneSettings scene;
  scene.platform = EPlatform::TapTap;
  world = std::make_unique<ModelWorld>(TableTexts::traceTables(), scene, true, dataFolder);
}

TapWorld::~TapWorld() {
  // The world goes first, while the service it uses is still configured. Clearing the
  // configuration then keeps it from reaching the next test.
  world.reset();
  TapManager::Configure({}, nullptr);
  std::error_code ec;
  // A folder passed in is kept for a restart. The error code keeps a failed removal from throwing
  // out of the destructor.
  if (!_ownFolder.empty()) std::filesystem::remove_all(_ownFolder, ec);
}

bool TapWorld::gameShown() const { return eng::find("SimUI")->position() == eng::Vec3{0, 0, 0}; }

bool TapWorld::panelLoaded(std::string_view name) const {
  TestBasePanel* panel = nullptr;
  // True for a loaded panel even if it is hidden; panelShown also asks that it be active.
  return TestUIMgr::Instance()->TryGet(name, panel);
}

bool TapWorld::panelShown(std::string_view name) const {
  TestBasePanel* panel = nullptr;
  return TestUIMgr::Instance()->TryGet(name, panel) && panel->object().activeInHierarchy();
}

void TapWorld::clickLogin() {
  LoginPanel* panel = nullptr;
  if (TestUIMgr::Instance()->TryGet(LoginPanel::kTypeName, panel) && panel->button) {
    panel->button->click();
  } else {
    Mgr::PlatformMgr().As<PlatformMgr>()->LoginTask();
  }
}

void TapWorld::agree() {
  PrivacyPanel* panel = nullptr;
  if (!TestUIMgr::Instance()->TryGet(PrivacyPanel::kTypeName, panel)) return;
  panel->scrollView->setVerticalNormalizedPosition(0);  // the policy's end in view
  panel->agreeBtn->click();
}

}  // namespace ember::test
