// GameMain: the game scene's start-up order, the bus pump and the teardown.

#include "game/flow/GameMain.h"

#include "engine/core/Time.h"

#include "game/framework/ConfigMgr.h"
#include "game/framework/ConstStr.h"
#include "game/framework/EventBus.h"
#include "game/framework/MyLog.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/platform/PrivacyPanel.h"
#include "game/platform/TestUIHelper.h"
#include "game/platform/TestUIMgr.h"

namespace ember {

void GameMain::onCreate() {
  eng::Time::setTargetFrameRate(kTargetFrameRate);
  EventBus::Initialize();
  MyLog::Init([] {});     // no log back-end beyond what MyLog sets up itself
  TestUIMgr::Instance();  // made once per process; subscribes to the bus just set up
}

void GameMain::onStart() {
  TestUIHelper::Show<PrivacyPanel>();  // with the consent stored, the platform starts inside this
  // Tables anew at every start of the scene. A failure ends the start here: no scene-show.
  ConfigMgr::Instance()->InitTables(ConstStr::ConfigJsonFolder);
  EventBus::AddListener<Evt_Flow_GameSceneChange>(Listener::Of<&GameMain::OnGameSceneChange>(this));
  if (IsReplay) {
    EventBus::SendMessage(
        ReferencePool::Spawn<Evt_Flow_GameSceneChange>()->Set(Evt_Flow_GameSceneChange::ESceneState::Show));
  }
}

void GameMain::onUpdate() { EventBus::Update(); }

void GameMain::onDestroy() {
  EventBus::Destroy();
  EventBus::RemoveListener<Evt_Flow_GameSceneChange>(Listener::Of<&GameMain::OnGameSceneChange>(this));
}

void GameMain::OnGameSceneChange(IEventMessage& message) {
  if (message.EventId() != EventIdOf<Evt_Flow_GameSceneChange>()) return;
  const auto& change = static_cast<const Evt_Flow_GameSceneChange&>(message);
  if (change.NewState != Evt_Flow_GameSceneChange::ESceneState::Show) return;
  if (eng::Object* root = simUI.get()) root->setPosition(eng::Vec3{0, 0, 0});
}

}  // namespace ember
