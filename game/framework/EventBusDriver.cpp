// EventBusDriver: one pump per frame, in the per-frame hooks.

#include "game/framework/EventBusDriver.h"

#include "game/framework/EventBus.h"

namespace ember {

void EventBusDriver::onUpdate() { EventBus::Update(); }

}  // namespace ember
