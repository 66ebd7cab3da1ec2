// Spaceship: the run's ship, a plain object made from a ship record when the ship is given.
// Carries the charge limit (firing passes per reaction) and the scan count. Owned by the Player;
// Energy and Energy_Overflow share it and keep it after the Player drops it in a reset.
#pragma once

#include "game/config/tech/SpaceshipRecord.h"
#include "game/framework/ModelBinding.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ember {

class Spaceship final : public ISetConfig<std::shared_ptr<const cfg::tech::Spaceship>> {
 public:
  using Record = cfg::tech::Spaceship;

  // Binds the record; charge limit and scan count are taken from it directly (no message).
  void SetConfig(std::shared_ptr<const Record> record) override;
  const std::shared_ptr<const Record>& Config() const { return _cfgData; }

  // Read-through of the record (a bound record is required).
  const std::string& ID() const;
  std::int32_t InitEnergy() const;
  std::int32_t InitMaxEnergy() const;
  std::int32_t InitScanNum() const;
  std::int32_t InitChargeLimit() const;
  const std::string& BindTechTreeID() const;
  const std::vector<std::string>& InitPlguinsID() const;

  std::int32_t ChargeLimit() const { return _chargeLimit; }
  // No bound of its own, but a value past the 32-bit range saturates instead of wrapping.
  // Always sends Evt_ChargeLimitChange with the stored value.
  void SetChargeLimit(std::int64_t value);

  std::int32_t ScanNum() const { return _scanNum; }
  void SetScanNum(std::int64_t value);  // plain field, no message; saturates like the charge limit

 private:
  const Record& record() const;  // throws a UsageError naming the fix when no record is bound

  std::shared_ptr<const Record> _cfgData;
  std::int32_t _chargeLimit = 0;
  std::int32_t _scanNum = 0;
};

}  // namespace ember
