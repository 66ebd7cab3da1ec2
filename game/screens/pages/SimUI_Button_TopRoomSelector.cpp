// SimUI_Button_TopRoomSelector: registration, the switched cursor test and the page change.

#include "game/screens/pages/SimUI_Button_TopRoomSelector.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/ScreenEvents.h"
#include "game/run/RuntimeDataMgr.h"

#include <utility>

namespace ember {

SimUI_Button_TopRoomSelector* SimUI_Button_TopRoomSelector::Of(std::string_view page) {
  RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  if (!data) return nullptr;
  const auto it = data->Pages.find(page);
  return it == data->Pages.end() ? nullptr : it->second.As<SimUI_Button_TopRoomSelector>();
}

SimUI_Button_TopRoomSelector* SimUI_Button_TopRoomSelector::Current() {
  RuntimeDataMgr* data = RuntimeDataMgr::Instance();
  return data ? data->CurrentSelectedButton.As<SimUI_Button_TopRoomSelector>() : nullptr;
}

void SimUI_Button_TopRoomSelector::onCreate() {
  _runtime = eng::findComponent<RuntimeDataMgr>();
  onClick.AddListener(SimEvent::Action::Of<&SimUI_Button_TopRoomSelector::OnSelect>(this));  // its own event
  if (!_runtime) {
    eng::Log::error("SimUI_Button_TopRoomSelector \"" + ToWhichPage +
                    "\": no RuntimeDataMgr in the scene, the tab is not registered (create it before the tabs)");
    return;
  }
  // A later tab of the same page replaces an earlier one.
  _runtime->Pages[ToWhichPage] = OpaqueRef::Of<SimUI_Button_TopRoomSelector>(this);
}

void SimUI_Button_TopRoomSelector::TestCursor() {
  if (Switch_TopRoomSelector) SimUI_Button::TestCursor();
}

void SimUI_Button_TopRoomSelector::OnSelect() {
  if (!_runtime) return;  // unregistered: reported at creation; a live one is the registered one
  eng::Ref<SimUI_Button_TopRoomSelector> previous = Current();
  if (previous.get() == this) return;
  // The page left is the current tab's, not what the pooled message kept from an earlier scene.
  std::string leaving = previous ? previous->ToWhichPage : std::string();
  if (previous) Play(previous->FBs_OnDeselect);
  _runtime->CurrentSelectedButton = OpaqueRef::Of<SimUI_Button_TopRoomSelector>(this);
  Play(FBs_OnSelected);
  auto* message = ReferencePool::Spawn<Evt_EnterPage>();
  message->PageName = ToWhichPage;
  message->LeavingPageName = std::move(leaving);
  EventBus::SendMessage(message);
}

}  // namespace ember
