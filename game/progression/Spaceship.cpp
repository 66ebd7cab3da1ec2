// Spaceship: the run's ship and its charge limit.

#include "game/progression/Spaceship.h"

#include "engine/core/Errors.h"

#include "game/framework/EventBus.h"
#include "game/framework/ReferencePool.h"
#include "game/framework/event/EnergyEvents.h"
#include "game/run/Saturate.h"

namespace ember {

void Spaceship::SetConfig(std::shared_ptr<const Record> record) {
  _cfgData = std::move(record);
  // The parameter hides the method of the same name, hence this->. With a null record this call
  // throws, and the charge limit and scan count keep their earlier values.
  _chargeLimit = this->record().InitChargeLimit;
  _scanNum = this->record().InitScanNum;
}

const Spaceship::Record& Spaceship::record() const {
  if (!_cfgData) throw eng::UsageError("Spaceship has no ship record; call SetConfig with the ship's record first");
  return *_cfgData;
}

// These getters read the bound record on each call, so SetChargeLimit and SetScanNum leave
// InitChargeLimit and InitScanNum as they were.
const std::string& Spaceship::ID() const { return record().ID; }
std::int32_t Spaceship::InitEnergy() const { return record().InitEnergy; }
std::int32_t Spaceship::InitMaxEnergy() const { return record().InitMaxEnergy; }
std::int32_t Spaceship::InitScanNum() const { return record().InitScanNum; }
std::int32_t Spaceship::InitChargeLimit() const { return record().InitChargeLimit; }
const std::string& Spaceship::BindTechTreeID() const { return record().BindTechTreeID; }
const std::vector<std::string>& Spaceship::InitPlguinsID() const { return record().InitPlguinsID; }

void Spaceship::SetChargeLimit(std::int64_t value) {
  // Stored before the message goes out, so a listener that calls ChargeLimit() gets the number the
  // message carries. A value of 2147483648 is kept as 2147483647.
  _chargeLimit = saturate32(value);
  EventBus::SendMessage(ReferencePool::Spawn<Evt_ChargeLimitChange>()->Set(_chargeLimit));
}

void Spaceship::SetScanNum(std::int64_t value) { _scanNum = saturate32(value); }

}  // namespace ember
