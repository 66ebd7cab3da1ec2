// TestUIMgr: loads, caches, shows, hides and destroys the start-up panels by class name, from the
// templates "Prefab/TestUI/<name>" under the screen canvas "Canvas". Made on first use on its own
// object that survives scene loads; reaching it subscribes it to Evt_TestUI_Change again (the bus
// forgets every subscription when a game scene goes). Main thread.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include "game/framework/SceneSingleton.h"
#include "game/platform/TestBasePanel.h"

#include <map>
#include <string>
#include <string_view>

namespace ember {

class IEventMessage;

class TestUIMgr final : public AutoSceneSingleton<TestUIMgr> {
 public:
  static constexpr std::string_view kTypeName = "TestUIMgr";
  static constexpr std::string_view kPanelFolder = "Prefab/TestUI/";

  // The live manager, made when there is none; subscribes it again (a repeat is harmless).
  static TestUIMgr* Instance();

  eng::Object* Root();  // the object "Canvas", looked up when unset or gone
  void Show(std::string_view panelName);
  void Hide(std::string_view panelName);
  void Destroy(std::string_view panelName);
  // Whether a loaded panel of that name is a T (then panel = it; else null and false).
  template <class T>
  bool TryGet(std::string_view panelName, T*& panel) {
    TestBasePanel* found = live(panelName);
    panel = found ? dynamic_cast<T*>(found) : nullptr;
    return panel != nullptr;
  }

 protected:
  void Register() override;   // registers as the singleton, then subscribes ...
  void onDestroy() override;  // ... and unsubscribes

 private:
  void Subscribe();
  void OnTestUIChange(IEventMessage& message);
  TestBasePanel* live(std::string_view panelName);  // drops an entry whose object is gone

  eng::Ref<eng::Object> _root;
  std::map<std::string, eng::Ref<TestBasePanel>, std::less<>> _panelDic;
};

}  // namespace ember
