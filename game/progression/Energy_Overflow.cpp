// Energy_Overflow: the energy container and its fire count.

#include "game/progression/Energy_Overflow.h"

#include "game/framework/EventBus.h"
#include "game/framework/MyLog.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/progression/Spaceship.h"
#include "game/run/Saturate.h"

#include <algorithm>
#include <string>

namespace ember {

// Clamps and stores the container's value, fire count and state. Count and state writes pass
// through hasShip first and end in sendCount, so a message carries count, limit and state
// together; value and threshold writes need no ship.
void Energy_Overflow::SetValue(std::int64_t value) {
  _value = value < 0 ? 0 : saturate32(std::min<std::int64_t>(value, _threshold));
}

void Energy_Overflow::SetThreshold(std::int64_t threshold) { _threshold = saturate32(threshold); }

void Energy_Overflow::SetActiveCount(std::int64_t count) {
  // With no ship there is no limit to clamp to, so the old count stays and no message goes out.
  if (!hasShip("ActiveCount")) return;
  const std::int64_t limit = _spaceship->ChargeLimit();
  // With a limit of 3, a count of 5 is stored as 3 and -1 as 0.
  _activeCount = count < 0 ? 0 : saturate32(std::min(count, limit));
  sendCount();
}

std::int32_t Energy_Overflow::MaxActiveCount() const { return _spaceship ? _spaceship->ChargeLimit() : 0; }

void Energy_Overflow::SetState(EEnergyContainerState state) {
  if (!hasShip("State")) return;
  _state = state;
  sendCount();
}

void Energy_Overflow::SetModel(std::shared_ptr<Spaceship> ship) {
  // Must come before SetState, which refuses to write while no ship is bound.
  _spaceship = std::move(ship);
  SetState(EEnergyContainerState::Idle);
}

void Energy_Overflow::Reset() {
  SetValue(0);
  SetActiveCount(0);
  SetState(EEnergyContainerState::Idle);
}

bool Energy_Overflow::hasShip(std::string_view operation) const {
  if (_spaceship) return true;
  // The ship is given before any level is entered; a write before that is a fault of the caller.
  MyLog::Error("能量容器没有飞船，无法设置" + std::string(operation));
  return false;
}

void Energy_Overflow::sendCount() {
  EventBus::SendMessage(
      ReferencePool::Spawn<Evt_EnergyContainerActiveCountChange>()->Set(_activeCount, MaxActiveCount(), _state));
}

}  // namespace ember
