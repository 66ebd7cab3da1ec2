// Energy: the player's energy account. Sums are exact (64 bits) and clamped, never wrapped.

#include "game/progression/Energy.h"

#include "engine/core/Errors.h"

#include "game/framework/EventBus.h"
#include "game/framework/MyLog.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/progression/Spaceship.h"
#include "game/run/RuntimeDataMgr.h"
#include "game/run/Saturate.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace ember {

void Energy::SetFissionEnergy(std::int64_t value) {
  MyLog::Error("当前裂变能量" + std::to_string(_fissionEnergy));  // the value before the change, every call
  _fissionEnergy = value < 1 ? 1 : saturate32(std::min<std::int64_t>(value, _maxFissionEnergy));
}

std::int32_t Energy::InitEnergy() const {
  if (!_model) throw eng::UsageError("Energy has no ship; give the ship (Player::SetSpaceship) before reading it");
  return _model->InitEnergy();
}

std::int32_t Energy::InitMaxEnergy() const {
  if (!_model) throw eng::UsageError("Energy has no ship; give the ship (Player::SetSpaceship) before reading it");
  return _model->InitMaxEnergy();
}

void Energy::SetModel(std::shared_ptr<Spaceship> ship) {
  _model = std::move(ship);
  // Written directly: the ship's values are the start, not a change.
  _nowEnergy = _model->InitEnergy();
  _maxEnergy = _model->InitMaxEnergy();
  _fissionEnergy = RuntimeDataMgr::FissionInitEnergy;
}

void Energy::SetEnergyChange(std::int64_t change) {
  const std::int32_t old = _nowEnergy;
  const std::int64_t sum = addSat(old, change);
  _nowEnergy = sum < 0 ? 0 : saturate32(std::min<std::int64_t>(sum, _maxEnergy));
  sendChange(_nowEnergy - old);
}

void Energy::SetMaxEnergyChange(std::int64_t change) {
  MyLog::Error(change);
  _maxEnergy = clampTo(addSat(_maxEnergy, change), 0, kInt32Max);
  if (_nowEnergy > _maxEnergy) {
    // Straight to the new capacity: adding the energy to itself could pass the 32-bit range.
    const std::int32_t old = _nowEnergy;
    _nowEnergy = _maxEnergy;
    sendChange(_nowEnergy - old);
    return;
  }
  sendChange(0);
}

bool Energy::ConsumeEnergy(std::int64_t value) {
  SetEnergyChange(value == INT64_MIN ? INT64_MAX : -value);  // the smallest 64-bit value has no negation
  return true;
}

void Energy::Reset() {
  _nowEnergy = InitEnergy();
  SetFissionEnergy(1);
}

void Energy::sendChange(std::int32_t change) {
  EventBus::SendMessage(ReferencePool::Spawn<EnergyChangeEvent>()->Set(change, _nowEnergy, _maxEnergy));
}

}  // namespace ember
