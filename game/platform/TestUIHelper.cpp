// TestUIHelper: panel requests as bus messages.

#include "game/platform/TestUIHelper.h"

#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"

namespace ember {

void TestUIHelper::Send(std::string_view panelName, EStateChange state) {
  EventBus::SendMessage(ReferencePool::Spawn<Evt_TestUI_Change>()->Set(panelName, state));
}

}  // namespace ember
