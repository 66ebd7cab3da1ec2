// TestUIMgr: the start-up panels by class name.

#include "game/platform/TestUIMgr.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/World.h"

#include "game/framework/EventBus.h"
#include "game/framework/MyLog.h"
#include "game/framework/ResMgr.h"
#include "game/framework/event/ScreenEvents.h"

#include <string>

namespace ember {

TestUIMgr* TestUIMgr::Instance() {
  TestUIMgr* live = AutoSceneSingleton<TestUIMgr>::Instance();
  // Every reach subscribes again: a scene teardown emptied the bus; a repeat is harmless.
  live->Subscribe();
  return live;
}

void TestUIMgr::Register() {
  AutoSceneSingleton<TestUIMgr>::Register();
  if (m_Instance.get() == this) Subscribe();  // a second manager removes its own object instead
}

void TestUIMgr::Subscribe() {
  EventBus::AddListener<Evt_TestUI_Change>(Listener::Of<&TestUIMgr::OnTestUIChange>(this));
}

void TestUIMgr::onDestroy() {
  EventBus::RemoveListener<Evt_TestUI_Change>(Listener::Of<&TestUIMgr::OnTestUIChange>(this));
}

eng::Object* TestUIMgr::Root() {
  if (!_root) _root = eng::find("Canvas");
  return _root.get();
}

TestBasePanel* TestUIMgr::live(std::string_view panelName) {
  const auto it = _panelDic.find(panelName);
  if (it == _panelDic.end()) return nullptr;
  if (TestBasePanel* panel = it->second.get(); panel && !panel->object().pendingDestroy()) return panel;
  _panelDic.erase(it);  // its object went with an earlier scene
  return nullptr;
}

void TestUIMgr::Show(std::string_view panelName) {
  if (TestBasePanel* panel = live(panelName)) {
    panel->OnShow();
    return;
  }
  const std::string path = std::string(kPanelFolder) + std::string(panelName);
  eng::Object* copy = ResMgr::Instance()->Load<eng::Object>(path);
  if (!copy) {
    MyLog::Error("没有找到" + std::string(panelName) + "的预制体，无法显示");
    return;
  }
  TestBasePanel* panel = copy->getComponent<TestBasePanel>();
  if (!panel) {
    MyLog::Error(path + "没有面板组件，无法显示");
    eng::destroy(copy);
    return;
  }
  _panelDic.insert_or_assign(std::string(panelName), eng::Ref<TestBasePanel>(panel));
  if (eng::Object* root = Root()) {
    copy->setParent(root, false);  // drawn above the panels added before it
    copy->setLocalPosition(eng::Vec3{0, 0, 0});
    copy->setLocalScale(eng::Vec3::one());
    if (auto* rect = copy->getComponent<eng::RectTransform>()) {
      rect->setLocalPosition(eng::Vec3{0, 0, 0});
      rect->setOffsetMin(eng::Vec2{0, 0});  // fills the canvas as far as its anchors stretch
      rect->setOffsetMax(eng::Vec2{0, 0});
    }
  }
  panel->OnShow();
}

void TestUIMgr::Hide(std::string_view panelName) {
  if (TestBasePanel* panel = live(panelName)) panel->OnHide();
}

void TestUIMgr::Destroy(std::string_view panelName) {
  TestBasePanel* panel = live(panelName);
  if (!panel) return;
  eng::destroy(&panel->object());
  _panelDic.erase(_panelDic.find(panelName));
}

void TestUIMgr::OnTestUIChange(IEventMessage& message) {
  if (message.EventId() != EventIdOf<Evt_TestUI_Change>()) return;
  const auto& change = static_cast<const Evt_TestUI_Change&>(message);
  const std::string name = change.PanelName;  // a copy: showing a panel may send further requests
  switch (change.State) {
    case Evt_TestUI_Change::EStateChange::Show:
      Show(name);
      break;
    case Evt_TestUI_Change::EStateChange::Hide:
      Hide(name);
      break;
    case Evt_TestUI_Change::EStateChange::Destroy:
      Destroy(name);
      break;
  }
}

}  // namespace ember
