// GameMain: the game scene's start-up order, the bus pump and the teardown.

#include "game/flow/GameMain.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"

#include "game/framework/ConfigMgr.h"
#include "game/framework/ConstStr.h"
#include "game/framework/EventBus.h"
#include "game/framework/MyLog.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/platform/DialoguePanel.h"
#include "game/platform/PlatformMgr.h"
#include "game/platform/PrivacyPanel.h"
#include "game/platform/TestUIHelper.h"
#include "game/platform/TestUIMgr.h"
#include "game/run/Mgr.h"

namespace ember {

void GameMain::onCreate() {
  eng::Time::setTargetFrameRate(kTargetFrameRate);
  EventBus::Initialize();
  MyLog::Init([] {});     // no log back-end beyond what MyLog sets up itself
  TestUIMgr::Instance();  // made once per process; subscribes to the bus just set up
}

void GameMain::onStart() {
  TestUIHelper::Show<PrivacyPanel>();  // with the consent stored, the platform starts inside this
  // Tables anew at every start of the scene. A failure ends the start here (no scene-show) and
  // says which table, record and field on screen instead of a start that stays hidden.
  try {
    ConfigMgr::Instance()->InitTables(ConstStr::ConfigJsonFolder);
  } catch (const std::exception& e) {
    MyLog::LogException(e);
    ShowTableError(e.what());
    return;
  }
  EventBus::AddListener<Evt_Flow_GameSceneChange>(Listener::Of<&GameMain::OnGameSceneChange>(this));
  // A restarted run shows the game at once, unless the platform's check has not passed yet.
  const PlatformMgr* platform = Mgr::PlatformMgr().As<PlatformMgr>();
  if (IsReplay && (!platform || platform->GameMayShow())) {
    EventBus::SendMessage(
        ReferencePool::Spawn<Evt_Flow_GameSceneChange>()->Set(Evt_Flow_GameSceneChange::ESceneState::Show));
  }
}

void GameMain::onUpdate() { EventBus::Update(); }

void GameMain::onDestroy() { Destroy(); }

void GameMain::Destroy() {
  // Once: a Destroy by hand followed by the destroy step must not tear down the bus of a scene
  // that set it up again meanwhile.
  if (_destroyed) return;
  _destroyed = true;
  EventBus::Destroy();
  EventBus::RemoveListener<Evt_Flow_GameSceneChange>(Listener::Of<&GameMain::OnGameSceneChange>(this));
}

void GameMain::OnGameSceneChange(IEventMessage& message) {
  if (message.EventId() != EventIdOf<Evt_Flow_GameSceneChange>()) return;
  const auto& change = static_cast<const Evt_Flow_GameSceneChange&>(message);
  eng::Object* root = simUI.get();
  if (!root) return;
  // Hide: a sign-out or an age exit; out of view, no in-world control under a touch.
  root->setPosition(change.NewState == Evt_Flow_GameSceneChange::ESceneState::Show ? eng::Vec3{0, 0, 0}
                                                                                   : hiddenPosition);
}

void GameMain::ShowTableError(const std::string& what) {
  TestUIHelper::Show<DialoguePanel>();
  DialoguePanel* dialogue = nullptr;
  if (TestUIHelper::TryGet<DialoguePanel>(dialogue))
    dialogue->SetDialogue("配置表读取失败，游戏无法开始：\n" + what, [] { eng::App::quit(); });
}

}  // namespace ember
