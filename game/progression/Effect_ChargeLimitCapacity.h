// Effect_ChargeLimitCapacity: raises the ship's charge limit by a fixed amount (the charge boosts).
#pragma once

#include "game/progression/EffectBase.h"

#include <cstdint>

namespace ember {

class Effect_ChargeLimitCapacity final : public EffectBase {
 public:
  explicit Effect_ChargeLimitCapacity(std::int32_t change) : _maxChargeLimitCapacityChange(change) {}
  void OnActive() override;
  void OnDeActive() override;

 private:
  std::int32_t _maxChargeLimitCapacityChange;
};

}  // namespace ember
