// Effect_AddEnergyCapacity: raises the energy capacity by a fixed amount (the capacity boosts).
#pragma once

#include "game/progression/EffectBase.h"

#include <cstdint>

namespace ember {

class Effect_AddEnergyCapacity final : public EffectBase {
 public:
  explicit Effect_AddEnergyCapacity(std::int32_t capacityChange) : _capacityChange(capacityChange) {}
  void OnActive() override;
  void OnDeActive() override;

 private:
  std::int32_t _capacityChange;
};

}  // namespace ember
